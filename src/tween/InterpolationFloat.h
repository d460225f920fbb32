/*
 * Interpolates a single number at the eased progress.
 */
#pragma once

#include "tween/InterpolationBase.h"

namespace Zorvel::Tween {

class InterpolationFloat : public InterpolationBase<float> {
public:
    // autoPlay only sets the timers; the first value comes from a later Run.
    InterpolationFloat(const Timing& timing, float f, float t, bool autoPlay = false)
        : InterpolationBase(timing, f, t, autoPlay) {}
    // Linear, played once, started at once.
    InterpolationFloat(float f, float t, float duration, float delay = 0)
        : InterpolationBase(Timing(duration, delay), f, t, true) {}

    // From 10 to 20, progress 0.25 gives 12.5.
    float Lerp() const override { return _from + (_to - _from) * Clamped(); }
};

}  // namespace Zorvel::Tween
