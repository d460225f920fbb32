/*
 * Runs a tray of shape choices that slides in and out at the bottom edge of the screen.
 * InitGameObject gives each item a reference to the tray, and a tapped item comes back through
 * OnTapItem, which passes its id to the controller. Show only sets the slide going;
 * UpdateGameObject moves it.
 */
#include "pizza/KPGameShapingSelect.h"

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
    _tw.Update(dt);
}

void KPGameShapingSelect::Show(bool flag, bool isForce, std::function<void()> onDone) {
    std::optional<Platform::Vec2> to = TargetPos(flag);
    // Without a camera there is no target, so the tray stays where it is and onDone is not called.
    if (to) _tw.Go(GetTransform(), *to, isForce, SlideDuration, std::move(onDone));
}

void KPGameShapingSelect::OnTapItem(KPGameShapingSelectItem& item) {
    // Tapping the shape already chosen does not select it again.
    if (_isDisabled || !_controller || item.id == _controller->SelectedShape.Value()) return;
    _controller->SelectShape(item.id);
}

// The middle of the screen's bottom edge, moved by half the tray's height: up when shown, down when
// hidden.
std::optional<Platform::Vec2> KPGameShapingSelect::TargetPos(bool flag) const {
    if (!_renderCamera) return std::nullopt;
    Platform::Vec2 edge = _renderCamera->ViewportToWorldPoint({0.5f, 0, 0}).XY();
    float halfHeight = boundRenderer ? boundRenderer->Bounds().Size().y * 0.5f : 0;
    // With the edge at y -5 and a tray 2 high, the centre goes to -4 when shown and -6 when
    // hidden.
    return Platform::Vec2(edge.x, edge.y + (flag ? halfHeight : -halfHeight));
}

}  // namespace Kiv::Pizza
