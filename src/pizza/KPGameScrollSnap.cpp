#include "pizza/KPGameScrollSnap.h"

#include "audio/ZSfxManager.h"
#include "engine/TransformExt.h"
#include "pizza/KPGameController.h"
#include "platform/render/Camera.h"

namespace Kiv::Pizza {

namespace {

// The strip slides linearly in this time; it pops at every snap.
constexpr float SlideDuration = 0.3f;
constexpr const char* SfxSnap = "pop";

}  // namespace

void KPGameScrollSnap::InitGameObject(Food::KivFoodGameController& gc) {
    _renderCamera = gc.renderCamera;
    InitScrollSnap(gc.Engine(), gc.renderCamera);
    _gc = gc.As<KPGameController>();
    _sfx = gc.Sfx();
    OnSnap += [this](int) {
        if (_sfx) _sfx->PlaySound(SfxSnap);
    };
    Show(false, true);
}

void KPGameScrollSnap::UpdateGameObject(float dt) {
    UpdateScrollSnap(dt);
    if (_tw) _tw->Run(dt);
}

void KPGameScrollSnap::Show(bool flag, bool isForce, std::function<void()> onDone) {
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

// The middle of the screen's left edge, moved by half the strip's width: inwards when shown, outwards
// when hidden.
std::optional<Platform::Vec2> KPGameScrollSnap::TargetPos(bool flag) const {
    if (!_renderCamera) return std::nullopt;
    Platform::Vec2 edge = _renderCamera->ViewportToWorldPoint({0, 0.5f, 0}).XY();
    float halfWidth = boundRenderer ? boundRenderer->Bounds().Size().x * 0.5f : 0;
    return Platform::Vec2(edge.x + (flag ? halfWidth : -halfWidth), edge.y);
}

}  // namespace Kiv::Pizza
