/*
 * Computes a bounce from four parabolic arcs in Out, which In mirrors and InOut joins at half
 * size.
 */
#pragma once

namespace Zorvel::Tween {

class Bounce {
public:
    static float In(float k) { return 1.f - Out(1.f - k); }
    static float Out(float k) {
        constexpr float f = 7.5625f;
        if (k < 1.f / 2.75f) return f * k * k;
        // Neighbouring arcs meet at 1: for k = 1/2.75 this one gives 0.25 + 0.75.
        if (k < 2.f / 2.75f) return Square(f, k - 1.5f / 2.75f) + 0.75f;
        if (k < 2.5f / 2.75f) return Square(f, k - 2.25f / 2.75f) + 0.9375f;
        return Square(f, k - 2.625f / 2.75f) + 0.984375f;
    }
    static float InOut(float k) {
        if (k < 0.5f) return 0.5f * In(2.f * k);
        return 0.5f * Out(2.f * k - 1.f) + 0.5f;
    }

private:
    static float Square(float factor, float d) { return factor * d * d; }
};

}  // namespace Zorvel::Tween
