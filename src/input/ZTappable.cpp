/*
 * Carries the press and release callbacks that tappables share, leaving the inside test to the
 * subclass's OnTap.
 */
#include "input/ZTappable.h"

#include "platform/scene/Transform.h"

namespace Zorvel::TwoDee {

void ZTappable::InitTappable(Platform::Camera* cam) {
    _camera = cam;
    Disabled = false;
}

void ZTappable::AddScaleListener(float startTapScale, float endTapScale) {
    auto scaleTo = [this](float s) {
        Platform::Transform& t = GetTransform();
        t.SetLocalScale({s, s, t.LocalScale().z});
    };
    // The listeners are added, not replaced, so a second call stacks another pair and the scale
    // set last wins.
    OnStartTap.Add([scaleTo, startTapScale](const Platform::PointerEventData&) { scaleTo(startTapScale); });
    OnEndTap.Add([scaleTo, endTapScale](const Platform::PointerEventData&) { scaleTo(endTapScale); });
}

void ZTappable::OnPointerDown(const Platform::PointerEventData& ed) {
    if (Disabled) return;
    OnStartTap.Raise(ed);
}

void ZTappable::OnPointerUp(const Platform::PointerEventData& ed) {
    if (Disabled) return;
    // The verdict comes first, so OnEndTap listeners run after those of OnEndInside or
    // OnEndOutside.
    OnTap(ed);
    OnEndTap.Raise(ed);
}

}  // namespace Zorvel::TwoDee
