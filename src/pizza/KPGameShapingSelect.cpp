#include "pizza/KPGameShapingSelect.h"

#include "engine/TransformExt.h"
#include "food/KivFoodGameController.h"
#include "pizza/KPGameController.h"
#include "pizza/KPGameShapingSelectItem.h"
#include "platform/render/Camera.h"
#include "platform/scene/SceneObject.h"

namespace Kiv::Pizza {

namespace {

// The tray slides linearly in this time.
constexpr float SlideDuration = 0.3f;

}  // namespace

KPGameShapingSelect& KPGameShapingSelect::SetDisabled(bool flag) {
    _isDisabled = flag;
    return *this;
}

void KPGameShapingSelect::InitGameObject(Food::KivFoodGameController& gc) {
    _controller = gc.As<KPGameController>();
    _renderCamera = gc.renderCamera;
    _items = Object().GetComponentsInChildren<KPGameShapingSelectItem>(true);
    for (KPGameShapingSelectItem* item : _items) item->InitSelectItem(*this);
    Show(false, true);
}

void KPGameShapingSelect::UpdateGameObject(float dt) {
    if (_tw) _tw->Run(dt);
}

void KPGameShapingSelect::Show(bool flag, bool isForce, std::function<void()> onDone) {
    std::optional<Platform::Vec2> to = TargetPos(flag);
    if (!to) return;
    Platform::Transform& t = GetTransform();
    if (isForce) {
        _tw.reset();
        Zorvel::TransformExt::SetPos(t, *to);
        return;
    }
    Platform::Vec2 from = t.Position().XY();
    _tw.emplace(0.f, 1.f, SlideDuration);
    _tw->OnLerp += [&t, from, to = *to](float k) { Zorvel::TransformExt::SetPos(t, from + (to - from) * k); };
    _tw->OnDone += [this, onDone = std::move(onDone)] {
        _tw.reset();
        if (onDone) onDone();
    };
}

void KPGameShapingSelect::OnTapItem(KPGameShapingSelectItem& item) {
    if (_isDisabled || !_controller || item.id == _controller->SelectedShape.Value()) return;
    _controller->SelectShape(item.id);
}

// The middle of the screen's bottom edge, moved by half the tray's height: up when shown, down when
// hidden.
std::optional<Platform::Vec2> KPGameShapingSelect::TargetPos(bool flag) const {
    if (!_renderCamera) return std::nullopt;
    Platform::Vec2 edge = _renderCamera->ViewportToWorldPoint({0.5f, 0, 0}).XY();
    float halfHeight = boundRenderer ? boundRenderer->Bounds().Size().y * 0.5f : 0;
    return Platform::Vec2(edge.x, edge.y + (flag ? halfHeight : -halfHeight));
}

}  // namespace Kiv::Pizza
