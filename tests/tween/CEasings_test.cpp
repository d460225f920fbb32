/*
 * Checks the easing curves in two layers. The curve functions are called directly, against worked
 * values and at both ends of their range; then CEasings::GetEasing is compared with those same
 * functions, which shows that each kind listed reaches the right curve. A wrong formula therefore
 * fails in the Curves tests, and a wrong mapping in the CEasings tests.
 */
#include "tween/CEasings.h"

#include <gtest/gtest.h>

#include "tween/Back.h"
#include "tween/Bounce.h"
#include "tween/Circular.h"
#include "tween/Cubic.h"
#include "tween/Elastic.h"
#include "tween/Exponential.h"
#include "tween/Quadratic.h"
#include "tween/Quartic.h"
#include "tween/Quintic.h"
#include "tween/Sinusoidal.h"

using namespace Zorvel::Tween;

namespace {

using Curve = float (*)(float);

// One worked value: the curve at progress k must give expected. Most InOut rows follow from the In
// rows, as the first half is In at double progress, halved: Quadratic.In(0.5) = 0.25 gives
// Quadratic.InOut(0.25) = 0.125, and its mirror gives 1 - 0.125 = 0.875 at 0.75. Back is the
// exception, with a deeper overshoot in InOut: -0.0996818 and not half of -0.0876975. Results
// below 0 or above 1 are meant for Back and Elastic, so nothing may clamp them.
struct CurvePoint {
    const char* name;
    Curve curve;
    float k;
    float expected;
};

// Values worked out by hand from the curve definitions.
const CurvePoint kPoints[] = {
    {"Quadratic.In", Quadratic::In, 0.5f, 0.25f},
    {"Quadratic.Out", Quadratic::Out, 0.5f, 0.75f},
    {"Quadratic.InOut", Quadratic::InOut, 0.25f, 0.125f},
    {"Quadratic.InOut", Quadratic::InOut, 0.75f, 0.875f},
    {"Cubic.In", Cubic::In, 0.5f, 0.125f},
    {"Cubic.Out", Cubic::Out, 0.5f, 0.875f},
    {"Cubic.InOut", Cubic::InOut, 0.25f, 0.0625f},
    {"Cubic.InOut", Cubic::InOut, 0.75f, 0.9375f},
    {"Quartic.In", Quartic::In, 0.5f, 0.0625f},
    {"Quartic.Out", Quartic::Out, 0.5f, 0.9375f},
    {"Quartic.InOut", Quartic::InOut, 0.25f, 0.03125f},
    {"Quartic.InOut", Quartic::InOut, 0.75f, 0.96875f},
    {"Quintic.In", Quintic::In, 0.5f, 0.03125f},
    {"Quintic.Out", Quintic::Out, 0.5f, 0.96875f},
    {"Quintic.InOut", Quintic::InOut, 0.25f, 0.015625f},
    {"Quintic.InOut", Quintic::InOut, 0.75f, 0.984375f},
    {"Sinusoidal.In", Sinusoidal::In, 0.5f, 0.2928932f},
    {"Sinusoidal.Out", Sinusoidal::Out, 0.5f, 0.7071068f},
    {"Sinusoidal.InOut", Sinusoidal::InOut, 0.25f, 0.1464466f},
    {"Sinusoidal.InOut", Sinusoidal::InOut, 1.f, 1.f},
    {"Exponential.In", Exponential::In, 0.f, 0.f},
    {"Exponential.In", Exponential::In, 0.5f, 0.03125f},
    {"Exponential.In", Exponential::In, 1.f, 1.f},
    {"Exponential.Out", Exponential::Out, 0.5f, 0.96875f},
    {"Exponential.Out", Exponential::Out, 1.f, 1.f},
    {"Exponential.InOut", Exponential::InOut, 0.f, 0.f},
    {"Exponential.InOut", Exponential::InOut, 0.25f, 0.015625f},
    {"Exponential.InOut", Exponential::InOut, 0.75f, 0.984375f},
    {"Exponential.InOut", Exponential::InOut, 1.f, 1.f},
    {"Circular.In", Circular::In, 0.5f, 0.1339746f},
    {"Circular.Out", Circular::Out, 0.5f, 0.8660254f},
    {"Circular.InOut", Circular::InOut, 0.25f, 0.0669873f},
    {"Circular.InOut", Circular::InOut, 0.75f, 0.9330127f},
    {"Elastic.In", Elastic::In, 0.f, 0.f},
    {"Elastic.In", Elastic::In, 0.95f, 0.5f},
    {"Elastic.In", Elastic::In, 1.f, 1.f},
    {"Elastic.Out", Elastic::Out, 0.05f, 0.5f},
    {"Elastic.Out", Elastic::Out, 0.15f, 1.25f},
    {"Elastic.Out", Elastic::Out, 1.f, 1.f},
    {"Elastic.InOut", Elastic::InOut, 0.475f, 0.25f},
    {"Elastic.InOut", Elastic::InOut, 0.525f, 0.75f},
    {"Back.In", Back::In, 0.5f, -0.0876975f},
    {"Back.Out", Back::Out, 0.5f, 1.0876975f},
    {"Back.InOut", Back::InOut, 0.25f, -0.0996818f},
    {"Back.InOut", Back::InOut, 0.75f, 1.0996818f},
    {"Bounce.In", Bounce::In, 0.5f, 0.234375f},
    {"Bounce.Out", Bounce::Out, 0.2f, 0.3025f},
    {"Bounce.Out", Bounce::Out, 0.5f, 0.765625f},
    {"Bounce.Out", Bounce::Out, 0.8f, 0.94f},
    {"Bounce.Out", Bounce::Out, 1.f, 1.f},
    {"Bounce.InOut", Bounce::InOut, 0.25f, 0.1171875f},
    {"Bounce.InOut", Bounce::InOut, 0.75f, 0.8828125f},
};

}  // namespace

TEST(Curves, MatchTheirFormulasAtWorkedPoints) {
    for (const auto& p : kPoints) {
        // The tolerance allows for float arithmetic and for expected values rounded to seven
        // decimals. The message carries k as well as the name, because several rows share a curve.
        EXPECT_NEAR(p.curve(p.k), p.expected, 2e-6f) << p.name << "(" << p.k << ")";
    }
}

// A tween relies on these ends: a curve that missed 0 or 1 would make the value jump at its start
// or stop short of its target. Exponential isn't in this list; the ends checked for it are rows of
// kPoints.
TEST(Curves, StartAtZeroAndEndAtOne) {
    const Curve curves[] = {Quadratic::In, Quadratic::Out, Quadratic::InOut, Cubic::In,      Cubic::Out,
                            Cubic::InOut,  Quartic::In,    Quartic::Out,     Quartic::InOut, Quintic::In,
                            Quintic::Out,  Quintic::InOut, Circular::In,     Circular::Out,  Circular::InOut,
                            Back::In,      Back::Out,      Back::InOut,      Bounce::In,     Bounce::Out,
                            Bounce::InOut, Elastic::In,    Elastic::Out,     Sinusoidal::In, Sinusoidal::Out};
    for (Curve c : curves) {
        // Near and not equal, since curves built on sines or powers may miss the exact end by a
        // rounding error.
        EXPECT_NEAR(c(0.f), 0.f, 1e-5f);
        EXPECT_NEAR(c(1.f), 1.f, 1e-5f);
    }
}

// Pairs each kind with the function it must reach. A new kind needs a row here to be covered.
// Elastic and Sinusoidal have no row, so in these tests they are only called directly.
TEST(CEasings, DispatchesEveryKindToItsCurve) {
    struct Case {
        Easing kind;
        Curve curve;
    };
    const Case cases[] = {
        {Easing::InQuad, Quadratic::In},       {Easing::OutQuad, Quadratic::Out},
        {Easing::InOutQuad, Quadratic::InOut}, {Easing::InCubic, Cubic::In},
        {Easing::OutCubic, Cubic::Out},        {Easing::InOutCubic, Cubic::InOut},
        {Easing::InQuart, Quartic::In},        {Easing::OutQuart, Quartic::Out},
        {Easing::InOutQuart, Quartic::InOut},  {Easing::InExpo, Exponential::In},
        {Easing::OutExpo, Exponential::Out},   {Easing::InOutExpo, Exponential::InOut},
        {Easing::InCirc, Circular::In},        {Easing::OutCirc, Circular::Out},
        {Easing::InOutCirc, Circular::InOut},  {Easing::InQuint, Quintic::In},
        {Easing::OutQuint, Quintic::Out},      {Easing::InOutQuint, Quintic::InOut},
        {Easing::InBounce, Bounce::In},        {Easing::OutBounce, Bounce::Out},
        {Easing::InOutBounce, Bounce::InOut},  {Easing::InBack, Back::In},
        {Easing::OutBack, Back::Out},          {Easing::InOutBack, Back::InOut},
    };
    for (const auto& c : cases) {
        // Two points in the first half and one in the second, so both branches of an InOut curve
        // are reached. The points avoid 0, 0.5 and 1, where different curves agree: InOutQuad and
        // InOutCubic both give 0.5 at 0.5, and a mix-up would go unseen.
        for (float t : {0.2f, 0.45f, 0.8f}) {
            // Both sides should run the same function on the same input, so only a few units in
            // the last place are allowed. The kind is printed as its number.
            EXPECT_FLOAT_EQ(CEasings::GetEasing(t, c.kind), c.curve(t))
                << static_cast<int>(c.kind) << " at " << t;
        }
    }
}

TEST(CEasings, LinearAndUnknownKindsPassTheProgressThrough) {
    EXPECT_FLOAT_EQ(CEasings::GetEasing(0.3f, Easing::Linear), 0.3f);
    // One value past the kinds and one below zero, so that a lookup by index would have to guard
    // both ends. The result must be the progress itself, which leaves the tween linear.
    EXPECT_FLOAT_EQ(CEasings::GetEasing(0.3f, static_cast<Easing>(99)), 0.3f);
    EXPECT_FLOAT_EQ(CEasings::GetEasing(0.3f, static_cast<Easing>(-1)), 0.3f);
    // No fall-through here, though the output equals the input: 2 * 0.5 * 0.5 = 0.5 is where the
    // two halves of the curve meet.
    EXPECT_FLOAT_EQ(CEasings::GetEasing(0.5f, Easing::InOutQuad), 0.5f);
}
