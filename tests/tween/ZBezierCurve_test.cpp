/*
 * Moves a point along a quadratic curve and around a circle with fixed frame times, and checks
 * positions and the order of callbacks. The curve waits, raises OnStart, then reports time and
 * position in each update until its time is exceeded, when OnDone follows the last position. The
 * curve formulas are also checked on their own against values worked out by hand.
 */
#include "tween/ZBezierCurve.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "tween/ZTweenCircular.h"

using namespace Zorvel::Tween;
using Platform::Vec2;

namespace {

struct Trace {
    std::vector<std::string> events;
    std::vector<Vec2> positions;

    void Attach(ZBezierCurve& curve) {
        curve.OnStart.Add([this] { events.push_back("start"); });
        curve.OnDone.Add([this] { events.push_back("done"); });
        curve.Time.Add(
            [this](float t) { events.emplace_back("t").append(std::to_string(static_cast<int>(t * 100))); });
        curve.Cur.Add([this](Vec2 p) {
            positions.push_back(p);
            events.push_back("pos");
        });
    }
};

}  // namespace

TEST(ZBezierCurve, WaitsThenStartsMovingInTheSameUpdate) {
    // The constructor takes start, end, then control point, while Quadratic takes the control
    // point between the two ends, as in the comparison below.
    ZBezierCurve curve({0, 0}, {4, 0}, {2, 4}, 1, 0.5f);
    Trace trace;
    trace.Attach(curve);
    EXPECT_TRUE(curve.Update(0.25f));
    EXPECT_TRUE(curve.Update(0.25f));  // elapsed exactly 0.5: still waiting
    EXPECT_TRUE(trace.events.empty());
    // The wait is exceeded at 0.75, and the same update already moves the point to a quarter of
    // its path.
    EXPECT_TRUE(curve.Update(0.25f));
    EXPECT_EQ(trace.events, (std::vector<std::string>{"start", "t25", "pos"}));
    EXPECT_EQ(trace.positions.back(), ZBezierCurve::Quadratic({0, 0}, {2, 4}, {4, 0}, 0.25f));
}

TEST(ZBezierCurve, EndsOnTheExactEndPointAfterTimeOne) {
    ZBezierCurve curve({0, 0}, {4, 0}, {2, 4}, 0.5f);
    Trace trace;
    trace.Attach(curve);
    EXPECT_TRUE(curve.Update(0.25f));  // a wait of 0 runs out at once and this update moves
    EXPECT_TRUE(curve.Update(0.25f));
    // The time is held at 1, so the end point is reported a second time, followed by OnDone. The
    // update that ends the move returns false itself.
    EXPECT_FALSE(curve.Update(0.25f));
    EXPECT_FALSE(curve.Update(0.25f));
    EXPECT_EQ(trace.events,
              (std::vector<std::string>{"start", "t50", "pos", "t100", "pos", "t100", "pos", "done"}));
    EXPECT_EQ(trace.positions.back(), Vec2(4, 0));
}

TEST(ZBezierCurve, CurveFormulas) {
    // At one half the weights are 0.25, 0.5 and 0.25, so x is 0.5 + 0.5 and y is 0.5.
    EXPECT_EQ(ZBezierCurve::Quadratic({0, 0}, {1, 1}, {2, 0}, 0.5f), Vec2(1, 0.5f));
    EXPECT_EQ(ZBezierCurve::Quadratic({0, 0}, {1, 1}, {2, 0}, 0.f), Vec2(0, 0));
    Vec2 c = ZBezierCurve::Cubic({0, 0}, {0, 1}, {1, 1}, {1, 0}, 0.5f);
    EXPECT_FLOAT_EQ(c.x, 0.5f);
    EXPECT_FLOAT_EQ(c.y, 0.75f);  // 3 * 0.25 * 0.5 + 3 * 0.5 * 0.25
    EXPECT_EQ(ZBezierCurve::Cubic({0, 0}, {0, 1}, {1, 1}, {1, 0}, 1.f), Vec2(1, 0));
}

TEST(ZBezierCurve, OwnerMayStartTheNextMoveFromOnDone) {
    std::optional<ZBezierCurve> slot(std::in_place, Vec2{0, 0}, Vec2{1, 0}, Vec2{0, 1}, 0.1f);
    std::vector<Vec2> ends;
    slot->OnDone.Add([&] {
        // Replacing the curve destroys the one whose OnDone is running, yet the handler goes on to
        // use what it captured. The handler therefore has to stay alive until it returns.
        slot.emplace(Vec2{1, 0}, Vec2{2, 0}, Vec2{1, 1}, 0.1f);  // the second leg in the same slot
        slot->OnDone.Add([&] { ends.push_back({2, 0}); });
    });
    // A move of 0.1 ends in its third update of 0.05, so ten updates cover both moves, and the
    // spare ones must not raise OnDone again.
    for (int i = 0; i < 10; ++i) slot->Update(0.05f);
    EXPECT_EQ(ends.size(), 1u);
}

TEST(ZTweenCircular, OrbitsItsCentre) {
    // The arguments are centre, radius and angular speed in radians a second. Half a second is a
    // quarter turn, from the right of the centre to (3, 4 + 2), and a full second is half a turn,
    // to (3 - 2, 4).
    ZTweenCircular circle({3, 4}, 2, 3.1415927f);
    Vec2 last;
    circle.OnLerp.Add([&](Vec2 p) { last = p; });
    circle.Update(0.25f);
    circle.Update(0.25f);
    EXPECT_NEAR(last.x, 3.f, 1e-5f);
    EXPECT_NEAR(last.y, 6.f, 1e-5f);
    circle.Update(0.5f);
    EXPECT_NEAR(last.x, 1.f, 1e-5f);
    EXPECT_NEAR(last.y, 4.f, 1e-5f);
}
