#pragma once

#include "tween/Easing.h"

namespace Zorvel::Tween {

// How an interpolation runs: one play of `dur` seconds after a wait of `dly`, eased, repeated.
struct Timing {
    float dur = 0;
    float dly = 0;
    Easing easing = Easing::Linear;
    int repeat = 0;  // 0: once; n > 0: n more plays; negative: for ever

    Timing() = default;
    Timing(float duration, float delay, Easing eas, int rep)
        : dur(duration), dly(delay), easing(eas), repeat(rep) {}
    Timing(float duration, Easing eas) : dur(duration), easing(eas) {}
    Timing(float duration, float delay, Easing eas) : dur(duration), dly(delay), easing(eas) {}
    explicit Timing(float duration) : dur(duration) {}
    Timing(float duration, float delay) : dur(duration), dly(delay) {}
    Timing(float duration, int rep) : dur(duration), repeat(rep) {}
    Timing(const Timing& other) = default;
    Timing& operator=(const Timing& other) = default;
};

}  // namespace Zorvel::Tween
