/*
 * Steps single interpolations through Run and checks the values and the order of their callbacks.
 * The form that takes two values and a duration plays at once, while the Timing form stays idle
 * until Start or a final true argument. An interpolation ends in the first frame whose elapsed
 * time exceeds its duration, and there it raises OnDone before it reports the end value. Waits,
 * repeats, easing and the typed variants are built on that same cycle, and the last test destroys
 * or replaces the object in the middle of it.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "tween/InterpolationColor.h"
#include "tween/InterpolationFloat.h"
#include "tween/InterpolationInt.h"
#include "tween/InterpolationVec2.h"
#include "tween/InterpolationVec3.h"

using namespace Zorvel::Tween;

namespace {

// Records every callback of an interpolation, in order, as short text.
struct Recorder {
    std::vector<std::string> events;

    // Works for value types that have a Text overload below, which are float and int.
    template <typename T>
    void Attach(InterpolationBase<T>& tw) {
        tw.OnLerp.Add([this](T v) { events.push_back("lerp " + Text(v)); });
        tw.OnDone.Add([this] { events.push_back("done"); });
        tw.OnStart.Add([this] { events.push_back("start"); });
    }
    static std::string Text(float v) {
        char s[32];
        // The %g format drops trailing zeros, so 10.0 is logged as "lerp 10" and 2.5 as "lerp
        // 2.5".
        std::snprintf(s, sizeof s, "%g", v);
        return s;
    }
    static std::string Text(int v) { return std::to_string(v); }
    std::vector<std::string> Take() { return std::exchange(events, {}); }
};

using Events = std::vector<std::string>;

}  // namespace

TEST(Interpolation, ReportsDoneBeforeTheFinalValue) {
    InterpolationFloat tw(0, 10, 1);
    Recorder rec;
    rec.Attach(tw);
    for (int i = 0; i < 4; ++i) EXPECT_TRUE(tw.Run(0.25f));
    EXPECT_EQ(rec.Take(),
              (Events{"lerp 2.5", "lerp 5", "lerp 7.5", "lerp 10"}));  // elapsed exactly 1 still plays
    // Elapsed time is now 1.25, over the duration of 1. The ending frame still returns true, and
    // false comes from the next call on.
    EXPECT_TRUE(tw.Run(0.25f));
    EXPECT_EQ(rec.Take(), (Events{"done", "lerp 10"}));
    EXPECT_EQ(tw.Percent().Value(), 100);
    EXPECT_FALSE(tw.Run(0.25f));
    EXPECT_TRUE(rec.Take().empty());
}

TEST(Interpolation, IsIdleUntilStartedAndCanBeReplayed) {
    InterpolationFloat tw(Timing(1.f), 0, 10);
    Recorder rec;
    rec.Attach(tw);
    EXPECT_FALSE(tw.Run(0.5f));
    tw.Start();
    EXPECT_TRUE(tw.Run(0.5f));
    // Elapsed time goes from 0.5 to 1.25, so this one call both ends the motion and gives the end
    // value.
    EXPECT_TRUE(tw.Run(0.75f));
    EXPECT_FALSE(tw.Run(0.1f));
    tw.Start();  // a finished interpolation plays again
    EXPECT_TRUE(tw.Run(0.5f));
    EXPECT_EQ(rec.Take(), (Events{"lerp 5", "done", "lerp 10", "lerp 5"}));
}

TEST(Interpolation, StartWaitRaisesOnStartWithoutAValue) {
    InterpolationFloat tw(Timing(1.f, 0.5f), 0, 10, true);
    Recorder rec;
    rec.Attach(tw);
    // Run returns false while it waits, just as it does when idle or finished, so a caller cannot
    // take false to mean that the motion is over.
    EXPECT_FALSE(tw.Run(0.25f));
    EXPECT_FALSE(tw.Run(0.25f));  // elapsed exactly 0.5: still waiting
    EXPECT_TRUE(rec.events.empty());
    EXPECT_FALSE(tw.Run(0.25f));  // the wait runs out; its leftover time is dropped
    EXPECT_EQ(rec.Take(), (Events{"start"}));
    // Had the 0.25 left over from the wait been kept, this frame would give 5 instead of 2.5.
    EXPECT_TRUE(tw.Run(0.25f));
    EXPECT_EQ(rec.Take(), (Events{"lerp 2.5"}));
}

TEST(Interpolation, RepeatsRestartFromTheStartValue) {
    // The integer 2 selects the repeat count, where a float in the same place is a start wait. Two
    // repeats mean three plays.
    InterpolationFloat tw(Timing(1.f, 2), 0, 10, true);
    Recorder rec;
    rec.Attach(tw);
    int frames = 0;
    while (tw.Run(0.5f)) ++frames;
    // Three plays of two values each; each boundary frame reports the start value again.
    EXPECT_EQ(rec.Take(), (Events{"lerp 5", "lerp 10", "lerp 0", "lerp 5", "lerp 10", "lerp 0", "lerp 5",
                                  "lerp 10", "done", "lerp 10"}));
    // Each play takes three frames: 0.5, 1, and the one that runs over, which either restarts or
    // ends the motion.
    EXPECT_EQ(frames, 9);
}

TEST(Interpolation, EndlessRepeatNeverEndsAndWaitsBeforeEveryCycle) {
    InterpolationFloat tw(Timing(0.5f, 0.25f, Easing::Linear, -1), 0, 1, true);
    int done = 0, starts = 0;
    tw.OnDone.Add([&] { ++done; });
    tw.OnStart.Add([&] { ++starts; });
    // Run's result is ignored because it is false during the waits, and a while loop would stop at
    // the first one. A cycle takes about nine frames, three to wait out 0.25 and some six to pass
    // 0.5, so 400 frames give about 44 starts.
    for (int i = 0; i < 400; ++i) tw.Run(0.1f);
    EXPECT_EQ(done, 0);
    EXPECT_GT(starts, 30);
    EXPECT_TRUE(tw.IsPlaying());
}

TEST(Interpolation, BackCurvesAreClampedToTheEnds) {
    InterpolationFloat outBack(Timing(1.f, Easing::OutBack), 0, 1, true);
    float maxValue = 0, maxTime = 0;
    outBack.OnLerp.Add([&](float v) { maxValue = std::max(maxValue, v); });
    while (outBack.Run(0.05f)) maxTime = std::max(maxTime, outBack.Time().Value());
    EXPECT_LE(maxValue, 1.f);
    EXPECT_FLOAT_EQ(maxValue, 1.f);
    EXPECT_GT(maxTime, 1.05f);

    // The curve first runs backwards by about a tenth of the range, which would give roughly 1.8
    // here without the clamp.
    InterpolationFloat inBack(Timing(1.f, Easing::InBack), 2, 4, true);
    float minValue = 10;
    inBack.OnLerp.Add([&](float v) { minValue = std::min(minValue, v); });
    while (inBack.Run(0.05f)) {
    }
    EXPECT_FLOAT_EQ(minValue, 2.f);  // held at the start instead of dipping below it
}

TEST(Interpolation, PercentFollowsTheEasedProgress) {
    InterpolationFloat tw(Timing(1.f, Easing::InQuad), 0, 1, true);
    std::vector<int> percents;
    tw.Percent().Subscribe([&](int p) { percents.push_back(p); });
    while (tw.Run(0.5f)) {
    }
    // Half the time squared is 25 percent. The second 100 comes from the ending frame, so
    // subscribers are told even when the value has not changed.
    EXPECT_EQ(percents, (std::vector<int>{25, 100, 100}));
}

TEST(Interpolation, ZeroDurationEndsOnTheFirstUpdate) {
    InterpolationFloat tw(3, 7, 0);
    Recorder rec;
    rec.Attach(tw);
    // Any time above 0 exceeds a duration of 0, so the first update is also the ending one and no
    // value in between is reported.
    EXPECT_TRUE(tw.Run(0.016f));
    EXPECT_EQ(rec.Take(), (Events{"done", "lerp 7"}));
}

TEST(Interpolation, TypedFormsInterpolateEveryComponent) {
    InterpolationInt i(Timing(1.f), 0, 3, true);
    i.Run(0.5f);
    EXPECT_EQ(i.Lerp(), 1);  // 1.5 truncated

    InterpolationInt down(Timing(1.f), 0, -3, true);
    down.Run(0.5f);
    EXPECT_EQ(down.Lerp(), -1);  // toward zero

    // A quarter of the way, one component rises from 0 to 2.5 while the other falls from 10 to
    // 7.5.
    InterpolationVec2 v2({0, 10}, {10, 0}, 1);
    v2.Run(0.25f);
    EXPECT_EQ(v2.Lerp(), Platform::Vec2(2.5f, 7.5f));

    InterpolationVec3 v3(Timing(1.f), {0, 0, 4}, {4, 8, 0}, true);
    v3.Run(0.5f);
    EXPECT_EQ(v3.Lerp(), Platform::Vec3(2, 4, 2));

    InterpolationColor c(Timing(1.f), {0, 0, 0, 0}, {1, 0.5f, 0.25f, 1}, true);
    c.Run(0.5f);
    EXPECT_EQ(c.Lerp(), Platform::Color(0.5f, 0.25f, 0.125f, 0.5f));
}

TEST(Interpolation, OwnerMayDropOrReplaceItFromOnDone) {
    std::optional<InterpolationFloat> slot;
    slot.emplace(0, 10, 0.5f);
    std::vector<float> oldValues;
    slot->OnLerp.Add([&](float v) { oldValues.push_back(v); });
    // OnDone comes before the end value, so the object is gone when that value is still due. Its
    // handlers have to outlive it for that one call.
    slot->OnDone.Add([&] { slot.reset(); });
    while (slot && slot->Run(0.3f)) {
    }
    EXPECT_FALSE(slot.has_value());
    EXPECT_EQ(oldValues.back(), 10.f);  // the final value still came, after the object went away

    std::vector<float> newValues;
    slot.emplace(0, 10, 0.5f);
    slot->OnLerp.Add([&](float v) { oldValues.push_back(v); });
    slot->OnDone.Add([&] {
        // The old motion still owes its end value at this point. It must go to the handlers of the
        // old object, so 10 lands in oldValues and the new motion hears nothing until its own
        // first frame.
        slot = InterpolationFloat(100, 200, 1);  // a new motion in the same slot
        slot->OnLerp.Add([&](float v) { newValues.push_back(v); });
    });
    oldValues.clear();
    // The values are 0.3 of 0.5, giving 6, and then the end value in the frame that replaces the
    // motion.
    slot->Run(0.3f);
    slot->Run(0.3f);
    EXPECT_EQ(oldValues, (std::vector<float>{6, 10}));
    EXPECT_TRUE(newValues.empty());
    slot->Run(0.5f);
    EXPECT_EQ(newValues, (std::vector<float>{150}));
}
