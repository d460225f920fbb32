/*
 * Interpolates whole numbers at the eased progress.
 */
#pragma once

#include "tween/InterpolationBase.h"

namespace Zorvel::Tween {

class InterpolationInt : public InterpolationBase<int> {
public:
    InterpolationInt(const Timing& timing, int f, int t, bool autoPlay = false)
        : InterpolationBase(timing, f, t, autoPlay) {}

    // Computed in floats and truncated toward zero.
    int Lerp() const override {
        float from = static_cast<float>(_from);
        // From 0 to 3, progress 0.9 gives 2.7 and so 2; 3 appears only once progress reaches 1.
        return static_cast<int>(from + (static_cast<float>(_to) - from) * Clamped());
    }
};

}  // namespace Zorvel::Tween
