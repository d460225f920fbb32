/*
 * Easing curves from powers of two, with the ends pinned where the power misses them.
 */
#pragma once

#include <cmath>

#include "engine/FloatExt.h"

namespace Zorvel::Tween {

class Exponential {
public:
    // 1024 to the power -1 is about 0.001, so 0 needs its own case.
    static float In(float k) { return FloatExt::Approximately(k, 0.f) ? 0.f : std::pow(1024.f, k - 1.f); }
    static float Out(float k) {
        // Without the check, k = 1 would give about 0.999.
        return FloatExt::Approximately(k, 1.f) ? 1.f : 1.f - std::pow(2.f, -10.f * k);
    }
    static float InOut(float k) {
        if (FloatExt::Approximately(k, 0.f)) return 0.f;
        if (FloatExt::Approximately(k, 1.f)) return 1.f;
        float m = 2.f * k;
        if (m < 1.f) return 0.5f * std::pow(1024.f, m - 1.f);
        return 0.5f * (2.f - std::pow(2.f, -10.f * (m - 1.f)));
    }
};

}  // namespace Zorvel::Tween
