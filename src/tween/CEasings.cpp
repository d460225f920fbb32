/*
 * Splits the numeric easing kind into a curve family and a phase, then ByPhase calls that family's
 * In, Out or InOut.
 */
#include "tween/CEasings.h"

#include "tween/Back.h"
#include "tween/Bounce.h"
#include "tween/Circular.h"
#include "tween/Cubic.h"
#include "tween/Exponential.h"
#include "tween/Quadratic.h"
#include "tween/Quartic.h"
#include "tween/Quintic.h"

namespace Zorvel::Tween {

namespace {

// Each curve family takes three consecutive values: In, Out, InOut.
template <typename Curve>
float ByPhase(float t, int phase) {
    switch (phase) {
        case 0:
            return Curve::In(t);
        case 1:
            return Curve::Out(t);
        default:
            return Curve::InOut(t);
    }
}

}  // namespace

float CEasings::GetEasing(float t, Easing easeType) {
    int value = static_cast<int>(easeType);
    // Eight families of three phases fill 1 to 24. This check also keeps the default case below to
    // family 7, Back.
    if (value < 1 || value > 24) return t;
    // Value 5 gives phase 1 and family 1, so Cubic::Out. The order of the enum has to match this
    // split and the cases.
    int phase = (value - 1) % 3;
    switch ((value - 1) / 3) {
        case 0:
            return ByPhase<Quadratic>(t, phase);
        case 1:
            return ByPhase<Cubic>(t, phase);
        case 2:
            return ByPhase<Quartic>(t, phase);
        case 3:
            return ByPhase<Exponential>(t, phase);
        case 4:
            return ByPhase<Circular>(t, phase);
        case 5:
            return ByPhase<Quintic>(t, phase);
        case 6:
            return ByPhase<Bounce>(t, phase);
        default:
            return ByPhase<Back>(t, phase);
    }
}

}  // namespace Zorvel::Tween
