/*
 * Fifth-power easing curves for a progress of 0 to 1.
 */
#pragma once

namespace Zorvel::Tween {

class Quintic {
public:
    static float In(float k) { return k * k * k * k * k; }
    static float Out(float k) {
        float n = k - 1.f;
        return n * n * n * n * n + 1.f;
    }
    static float InOut(float k) {
        float m = 2.f * k;
        if (m < 1.f) return 0.5f * m * m * m * m * m;
        // Shifts m from 1..2 to -1..0; k = 0.75 gives about 0.984.
        float n = m - 2.f;
        return 0.5f * (n * n * n * n * n + 2.f);
    }
};

}  // namespace Zorvel::Tween
