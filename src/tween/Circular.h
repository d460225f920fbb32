/*
 * Easing curves built from circle arcs.
 */
#pragma once

#include <cmath>

namespace Zorvel::Tween {

class Circular {
public:
    // k has to stay within -1 to 1, or the root's argument turns negative and the result is NaN.
    static float In(float k) { return 1.f - std::sqrt(1.f - k * k); }
    static float Out(float k) {
        float n = k - 1.f;
        return std::sqrt(1.f - n * n);
    }
    static float InOut(float k) {
        float m = 2.f * k;
        if (m < 1.f) return -0.5f * (std::sqrt(1.f - m * m) - 1.f);
        float n = m - 2.f;
        return 0.5f * (std::sqrt(1.f - n * n) + 1.f);
    }
};

}  // namespace Zorvel::Tween
