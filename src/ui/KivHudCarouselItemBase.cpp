/*
 * Moves one carousel item along x, either directly by a drag or through a snap tween that
 * UpdateItem advances. A snap removes its own tween when it ends, and a press or a newer snap
 * replaces or drops it earlier.
 */
#include "ui/KivHudCarouselItemBase.h"

#include "engine/TransformExt.h"
#include "platform/render/SpriteRenderer.h"

namespace Kiv {

Platform::Vec2 KivHudCarouselItemBase::Position() const {
    return GetTransform().Position().XY();
}

void KivHudCarouselItemBase::SetPosition(Platform::Vec2 position) {
    Zorvel::TransformExt::SetPos(GetTransform(), position);
}

bool KivHudCarouselItemBase::Contains(Platform::Vec2 p) const {
    if (!boundRenderer) return false;
    Platform::Bounds box = boundRenderer->Bounds();
    Platform::Vec3 lo = box.Min(), hi = box.Max();
    // Points on the edge count as inside, and depth plays no part.
    return p.x >= lo.x && p.x <= hi.x && p.y >= lo.y && p.y <= hi.y;
}

void KivHudCarouselItemBase::OnFocus(bool) {
    _twSnap.reset();
}

void KivHudCarouselItemBase::OnDrag(float deltaX) {
    Zorvel::TransformExt::AddX(GetTransform(), deltaX);
}

void KivHudCarouselItemBase::SnapTo(float x, float duration) {
    _lastPosX = x;
    if (duration <= 0) {
        // A running snap is dropped, or it would pull the item away from x again.
        _twSnap.reset();
        Zorvel::TransformExt::SetX(GetTransform(), x);
        return;
    }
    // The slide begins at the present x, so a dragged item leaves from where it was let go.
    _twSnap.emplace(Zorvel::TransformExt::X(GetTransform()), x, duration);
    _twSnap->OnLerp.Add([this](float value) { Zorvel::TransformExt::SetX(GetTransform(), value); });
    _twSnap->OnDone.Add([this] { _twSnap.reset(); });
}

void KivHudCarouselItemBase::InitItem(KivHudCarousel& controller) {
    _controller = &controller;
}

void KivHudCarouselItemBase::UpdateItem(float dt) {
    if (_twSnap) _twSnap->Run(dt);
}

}  // namespace Kiv
