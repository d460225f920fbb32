/*
 * Checks the ready-made motions of a factory by the path they take. Pulses and shakes come back as
 * sequences and are run with Update, while a curved move is a single interpolation run with Run.
 * Since frame times seldom hit the ends exactly, most tests reduce the collected values to the
 * points where the motion turns and compare those. That works because a step reports its exact end
 * value when it finishes.
 */
#include "tween/ZTweenFactory.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

using namespace Zorvel::Tween;
using Platform::Vec2;

namespace {

// The values where a motion turns round, and its last value (repeated values count once).
std::vector<float> TurningPoints(std::vector<float> values) {
    // Equal neighbours have a difference of 0 and would hide a turn. With them removed, 1.02,
    // 1.05, 1.05, 1.02, 1 has its turn at 1.05 and gives 1.05, 1.
    values.erase(std::unique(values.begin(), values.end()), values.end());
    std::vector<float> points;
    // Written as i + 1 < size so that an empty list does not wrap the unsigned size below 0.
    for (std::size_t i = 1; i + 1 < values.size(); ++i) {
        float before = values[i] - values[i - 1], after = values[i + 1] - values[i];
        if ((before > 0 && after < 0) || (before < 0 && after > 0)) points.push_back(values[i]);
    }
    // The last value is added even though nothing turns there, as it shows where the motion comes
    // to rest.
    if (!values.empty()) points.push_back(values.back());
    return points;
}

}  // namespace

TEST(ZTweenFactory, PulseGrowsByTheDeltaAndShrinksBack) {
    auto pulse = ZTweenFactory::Pulse();
    std::vector<float> xs;
    float elapsedAtPeak = 0, elapsed = 0;
    pulse.OnLerp.Add([&](Vec2 s) {
        EXPECT_EQ(s.x, s.y);
        // Strictly greater, so the repeated peak value does not move the time. elapsed grows after
        // Update returns, so it is one frame behind here, which the tolerance of 0.015 allows for.
        if (xs.empty() || s.x > xs.back()) elapsedAtPeak = elapsed;
        xs.push_back(s.x);
    });
    while (pulse.Update(0.01f)) elapsed += 0.01f;
    EXPECT_EQ(TurningPoints(xs), (std::vector<float>{1.05f, 1.f}));
    EXPECT_NEAR(elapsedAtPeak, 0.09f, 0.015f);
    // At 0.01 a frame, growing takes about 9 frames and shrinking 5. Each of the two steps adds
    // one frame to end and one to leave the queue, about 0.18 in all.
    EXPECT_NEAR(elapsed, 0.09f + 0.05f, 0.045f);  // plus the frames that hand over between steps
}

TEST(ZTweenFactory, PulseCountAndOptions) {
    ZTweenFactory::PulseOptions options;
    options.Count = 2;
    options.InitScale = {2, 3};
    options.ScaleDelta = 1;
    auto pulse = ZTweenFactory::Pulse(options);
    // Each pulse is two steps, one up and one down, so a count of 2 gives 4.
    EXPECT_EQ(pulse.Progress().Value()->Max(), 4);
    std::vector<float> ys;
    int done = 0;
    pulse.OnLerp.Add([&](Vec2 s) { ys.push_back(s.y); });
    pulse.OnDone.Add([&] { ++done; });
    while (pulse.Update(0.01f)) {
    }
    // The delta is added to the initial scale: y goes from 3 to 4 and back, twice.
    EXPECT_EQ(TurningPoints(ys), (std::vector<float>{4, 3, 4, 3}));
    EXPECT_EQ(done, 1);
    EXPECT_EQ(pulse.Progress().Value()->Cur(), 4);
}

TEST(ZTweenFactory, ShakeRotateSwingsToBothSidesAndBack) {
    auto shake = ZTweenFactory::ShakeRotate();
    std::vector<float> angles;
    shake.OnLerp.Add([&](float a) { angles.push_back(a); });
    while (shake.Update(0.02f)) {
    }
    // From 0 to one side, across to the other, then back to 0. The start is not listed, as nothing
    // turns there.
    EXPECT_EQ(TurningPoints(angles), (std::vector<float>{5, -5, 0}));

    ZTweenFactory::ShakeRotateOptions options;
    options.Rotation = 10;
    options.Count = 2;
    options.Duration = 0.5f;
    auto twice = ZTweenFactory::ShakeRotate(options);
    angles.clear();
    twice.OnLerp.Add([&](float a) { angles.push_back(a); });
    while (twice.Update(0.125f)) {
    }
    EXPECT_EQ(TurningPoints(angles), (std::vector<float>{10, -10, 10, -10, 0}));
    // One update of 0.125 is a quarter of 0.5, and 2.5 is a quarter of 10. Duration is therefore
    // the time of one swing, not of the whole shake.
    EXPECT_EQ(angles.front(), 2.5f);
}

TEST(ZTweenFactory, ShakeMoveOffsetsFollowOnFromEachOther) {
    // Each offset is added to the place reached before it: (0, 0), (1, 0), (1, 1). A third step
    // leads back to the start, which is why the progress maximum is 3 for two offsets.
    auto shake = ZTweenFactory::ShakeMove({0, 0}, 0.1f, {{1, 0}, {0, 1}});
    std::vector<Vec2> positions;
    int done = 0;
    shake.OnLerp.Add([&](Vec2 p) { positions.push_back(p); });
    shake.OnDone.Add([&] { ++done; });
    while (shake.Update(0.03f)) {
    }
    auto visited = [&](Vec2 p) {
        // Exact comparison works here because a step ends on its exact end value, whatever the
        // frame time.
        return std::find(positions.begin(), positions.end(), p) != positions.end();
    };
    EXPECT_TRUE(visited({1, 0}));
    EXPECT_TRUE(visited({1, 1}));
    EXPECT_EQ(positions.back(), Vec2(0, 0));
    EXPECT_EQ(shake.Progress().Value()->Max(), 3);
    EXPECT_EQ(done, 1);
}

TEST(ZTweenFactory, BezierMoveBendsTowardTheControlOffset) {
    // Shared, so the test can change the options after the move has been made from them.
    auto options = std::make_shared<ZTweenFactory::BezierMoveOptions>();
    options->From = {0, 0};
    options->To = {2, 0};
    options->Duration = 1;
    options->ControlPoint = {0, 1};
    std::vector<std::string> events;
    std::vector<Vec2> positions;
    options->CurPos.Add([&](Vec2 p) {
        positions.push_back(p);
        events.push_back("pos");
    });
    options->OnDone.Add([&] { events.push_back("done"); });
    auto move = ZTweenFactory::BezierMove(options);
    move.Run(0.5f);
    // The control offset is added to the middle of the path, (1, 0), and half of the resulting
    // height of 1 is reached at half time.
    EXPECT_EQ(positions.back(), Vec2(1, 0.5f));  // the control point is (1, 1)
    options->To = {4, 0};                        // the curve follows the options while it runs
    move.Run(0.5f);
    EXPECT_EQ(positions.back(), Vec2(4, 0));
    move.Run(0.5f);
    // OnDone comes before the last position here, the other way round from ZBezierCurve.
    EXPECT_EQ(events, (std::vector<std::string>{"pos", "pos", "done", "pos"}));
    EXPECT_FALSE(move.Run(0.5f));
}

TEST(ZTweenFactory, BezierMoveWaitsOutItsDelay) {
    ZTweenFactory::BezierMoveOptions options;
    options.To = {1, 1};
    options.Delay = 0.5f;
    int positions = 0;
    options.CurPos.Add([&](Vec2) { ++positions; });
    auto move = ZTweenFactory::BezierMove(std::move(options));
    move.Run(0.3f);
    // At 0.6 the delay of 0.5 is over, but this call gives no position yet. The first one comes
    // with the next call.
    move.Run(0.3f);
    EXPECT_EQ(positions, 0);
    move.Run(0.1f);
    EXPECT_EQ(positions, 1);
}
