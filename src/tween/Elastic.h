/*
 * Easing curves that swing past their ends, with a sine wave scaled by a power of two.
 */
#pragma once

#include <cmath>

#include "engine/FloatExt.h"
#include "tween/EasingConstants.h"

namespace Zorvel::Tween {

class Elastic {
public:
    static float In(float k) {
        // The formula alone would give about -0.001 here instead of 0.
        if (FloatExt::Approximately(k, 0.f)) return 0.f;
        if (FloatExt::Approximately(k, 1.f)) return 1.f;
        return -std::pow(2.f, 10.f * (k - 1.f)) * std::sin((k - 1.1f) * Wave);
    }
    static float Out(float k) {
        if (FloatExt::Approximately(k, 0.f)) return 0.f;
        // Likewise, the remaining wave would leave the end about 0.001 above 1.
        if (FloatExt::Approximately(k, 1.f)) return 1.f;
        return std::pow(2.f, -10.f * k) * std::sin((k - 0.1f) * Wave) + 1.f;
    }
    static float InOut(float k) {
        float m = 2.f * k;
        float n = m - 1.f;
        if (m < 1.f) return -0.5f * std::pow(2.f, 10.f * n) * std::sin((n - 0.1f) * Wave);
        // At k = 0.5 the sine is -1, so this half begins at 0.5.
        return 0.5f * std::pow(2.f, -10.f * n) * std::sin((n - 0.1f) * Wave) + 1.f;
    }

private:
    // One oscillation every 0.4 of the progress.
    static constexpr float Wave = 2.f * Pi / 0.4f;
};

}  // namespace Zorvel::Tween
