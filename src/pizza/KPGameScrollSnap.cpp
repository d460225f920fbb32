#include "pizza/KPGameScrollSnap.h"

#include "audio/ZSfxManager.h"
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
    _tw.Update(dt);
}

void KPGameScrollSnap::Show(bool flag, bool isForce, std::function<void()> onDone) {
    std::optional<Platform::Vec2> to = TargetPos(flag);
    if (to) _tw.Go(GetTransform(), *to, isForce, SlideDuration, std::move(onDone));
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
