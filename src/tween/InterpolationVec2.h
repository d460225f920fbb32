/*
 * Interpolates a 2D vector at the eased progress.
 */
#pragma once

#include "platform/math/Vec.h"
#include "tween/InterpolationBase.h"

namespace Zorvel::Tween {

class InterpolationVec2 : public InterpolationBase<Platform::Vec2> {
public:
    // With autoPlay false the object stays idle, and Run returns false until Start is called.
    InterpolationVec2(const Timing& timing, Platform::Vec2 f, Platform::Vec2 t, bool autoPlay = false)
        : InterpolationBase(timing, f, t, autoPlay) {}
    // Linear, played once, started at once.
    InterpolationVec2(Platform::Vec2 f, Platform::Vec2 t, float duration)
        : InterpolationBase(Timing(duration), f, t, true) {}

    Platform::Vec2 Lerp() const override {
        // One clamped fraction serves both components, so the point stays on the straight line
        // between the ends.
        float c = Clamped();
        return {_from.x + (_to.x - _from.x) * c, _from.y + (_to.y - _from.y) * c};
    }
};

}  // namespace Zorvel::Tween
