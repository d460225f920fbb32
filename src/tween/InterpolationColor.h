/*
 * Blends two colours channel by channel, alpha included, at the eased progress.
 */
#pragma once

#include "platform/math/Vec.h"
#include "tween/InterpolationBase.h"

namespace Zorvel::Tween {

class InterpolationColor : public InterpolationBase<Platform::Color> {
public:
    InterpolationColor(const Timing& timing, Platform::Color f, Platform::Color t, bool autoPlay = false)
        : InterpolationBase(timing, f, t, autoPlay) {}

    Platform::Color Lerp() const override {
        // Clamping keeps an overshooting curve from pushing a channel past either colour: progress
        // 1.1 counts as 1.
        float c = Clamped();
        return {_from.r + (_to.r - _from.r) * c, _from.g + (_to.g - _from.g) * c,
                _from.b + (_to.b - _from.b) * c, _from.a + (_to.a - _from.a) * c};
    }
};

}  // namespace Zorvel::Tween
