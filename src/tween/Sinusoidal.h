/*
 * Easing curves taken from quarter and half cosine waves.
 */
#pragma once

#include <cmath>

#include "tween/EasingConstants.h"

namespace Zorvel::Tween {

class Sinusoidal {
public:
    static float In(float k) { return 1.f - std::cos(k * Pi / 2.f); }
    static float Out(float k) { return std::sin(k * Pi / 2.f); }
    // k = 0.25 gives about 0.146, k = 0.5 gives 0.5.
    static float InOut(float k) { return 0.5f * (1.f - std::cos(Pi * k)); }
};

}  // namespace Zorvel::Tween
