/*
 * Quadratic easing curves for a progress of 0 to 1.
 */
#pragma once

namespace Zorvel::Tween {

class Quadratic {
public:
    static float In(float k) { return k * k; }
    static float Out(float k) { return k * (2.f - k); }
    static float InOut(float k) {
        float m = 2.f * k;
        if (m < 1.f) return 0.5f * m * m;
        // k = 0.75 gives m = 1.5 and a result of 0.875.
        return -0.5f * ((m - 1.f) * (m - 3.f) - 1.f);
    }
};

}  // namespace Zorvel::Tween
