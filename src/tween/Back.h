#pragma once

namespace Zorvel::Tween {

// Overshoots: In dips below 0 before it starts, Out passes 1 before it settles.
class Back {
public:
    static constexpr float s = 1.70158f;
    static constexpr float s2 = 2.5949095f;  // s * 1.525, for the gentler InOut overshoot

    static float In(float k) { return k * k * ((s + 1.f) * k - s); }
    static float Out(float k) {
        float n = k - 1.f;
        return n * n * ((s + 1.f) * n + s) + 1.f;
    }
    static float InOut(float k) {
        float m = 2.f * k;
        if (m < 1.f) return 0.5f * m * m * ((s2 + 1.f) * m - s2);
        float n = m - 2.f;
        return 0.5f * (n * n * ((s2 + 1.f) * n + s2) + 2.f);
    }
};

}  // namespace Zorvel::Tween
