/*
 * Drives two back-and-forth motions with fixed frame times and compares their values and
 * callbacks. The plain one swings between two values in single legs, with OnSwitch between legs
 * and OnDone in place of it after the last. The smooth one first eases from a rest value to the
 * start of the swing, and after its last leg eases back to rest. Both take a delay and a leg
 * count, where a negative count goes on without end, and both may be destroyed by their owner from
 * inside a callback.
 */
#include "tween/ZAnimPingPong.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "tween/ZSmoothPingPong.h"

using namespace Zorvel::Tween;

namespace {

struct Trace {
    std::vector<std::string> events;

    static std::string Text(float v) {
        char s[32];
        std::snprintf(s, sizeof s, "%g", v);
        return s;
    }
    // Shared by both motions, as it uses only the members they have in common. OnSwitch is added
    // separately for the plain one.
    template <typename Motion>
    void AttachValuesAndDone(Motion& m) {
        m.Current.Add([this](float v) { events.push_back(Text(v)); });
        m.OnDone.Add([this] { events.push_back("done"); });
    }
    void Attach(ZAnimPingPong& p) {
        AttachValuesAndDone(p);
        p.OnSwitch.Add([this] { events.push_back("switch"); });
    }
};

using Events = std::vector<std::string>;

}  // namespace

TEST(ZAnimPingPong, CountsSingleLegs) {
    // The arguments are the two ends, the time of one leg and the number of legs, so a count of 2
    // is one trip there and one back.
    ZAnimPingPong pingPong(0, 1, 1, 2);
    Trace trace;
    trace.Attach(pingPong);
    // A leg of 1 takes three updates: 0.5, 1, and the one that runs over and turns or ends. Two
    // legs use up the six.
    for (int i = 0; i < 6; ++i) pingPong.Update(0.5f);
    // Each leg's end value comes twice in its last frame; the next leg's first value the frame after.
    EXPECT_EQ(trace.events, (Events{"0.5", "1", "1", "1", "switch", "0.5", "0", "0", "0", "done"}));
    EXPECT_TRUE(pingPong.IsDone());
    trace.events.clear();
    pingPong.Update(0.5f);
    EXPECT_TRUE(trace.events.empty());
}

TEST(ZAnimPingPong, ZeroCountPlaysOneLegAndEndlessNeverEnds) {
    ZAnimPingPong once(0, 1, 1, 0);
    int done = 0;
    once.OnDone.Add([&] { ++done; });
    for (int i = 0; i < 10; ++i) once.Update(0.5f);
    EXPECT_EQ(done, 1);

    // Without a count the motion is endless.
    ZAnimPingPong endless(2, 4, 0.5f);
    int switches = 0;
    endless.OnDone.Add([&] { ++done; });
    endless.OnSwitch.Add([&] { ++switches; });
    for (int i = 0; i < 100; ++i) endless.Update(0.3f);
    // The counter is shared with the first motion, so it still holds that one's single call.
    EXPECT_EQ(done, 1);
    // At 0.3 an update, a leg of 0.5 ends at 0.6, in its second update, which makes 50 turns in
    // 100 updates.
    EXPECT_EQ(switches, 50);
}

TEST(ZAnimPingPong, WaitsOutItsDelayBeforeTheFirstLeg) {
    ZAnimPingPong pingPong(PingPongOptions{1, 1.05f, 0.5f, 1.5f, -1});
    std::vector<float> values;
    pingPong.Current.Add([&](float v) { values.push_back(v); });
    for (int i = 0; i < 6; ++i) pingPong.Update(0.25f);  // 1.5 s pass; the first leg starts after them
    EXPECT_TRUE(values.empty());
    // This update takes the wait past 1.5 without giving a value. The next is 0.25 into a leg of
    // 0.5, halfway from 1 to 1.05.
    pingPong.Update(0.25f);
    pingPong.Update(0.25f);
    EXPECT_EQ(values.size(), 1u);
    EXPECT_FLOAT_EQ(values[0], 1.025f);
}

TEST(ZAnimPingPong, OwnerMayDropItFromItsCallbacks) {
    std::optional<ZAnimPingPong> slot(std::in_place, 0.f, 1.f, 0.5f, 4);
    slot->OnSwitch.Add([&] { slot.reset(); });
    // The first turn comes in the second update. The loop tests slot before each use because that
    // turn empties it.
    for (int i = 0; i < 4 && slot; ++i) slot->Update(0.3f);
    EXPECT_FALSE(slot.has_value());
}

TEST(ZSmoothPingPong, EasesInSwingsAndEasesBackToRest) {
    PingPongOptions options{-10, 10, 1, 0, 2};
    // The first argument is the rest value. Easing in goes from 0 to -10 in half a leg's time,
    // 0.5, so the first update is halfway at -5.
    ZSmoothPingPong smooth(0.f, options);
    Trace trace;
    trace.AttachValuesAndDone(smooth);
    for (int i = 0; i < 16; ++i) smooth.Update(0.25f);
    EXPECT_EQ(trace.events, (Events{
                                "-5", "-10",  "-10",                       // ease-in over half a leg
                                "-5", "0",    "5",   "10",  "10",  "10",   // first leg, then the turn
                                "5",  "0",    "-5",  "-10", "-10", "-10",  // second leg; the swing ends...
                                "-5",               // ...and the ease-out starts at once
                                "0",  "done", "0",  // OnDone before the final value
                            }));
}

TEST(ZSmoothPingPong, WaitsBeforeEasingInAndEndlessNeverEasesOut) {
    // The first pair is the wait and the rest value, and the second holds the swing. The rest
    // value of 1 lies between 0.8 and 1.2, so the range checked below covers the ease-in too.
    ZSmoothPingPong smooth(ZSmoothPingPong::InitOptions{0.5f, 1.f}, PingPongOptions{0.8f, 1.2f, 0.5f, 0, -1});
    std::vector<float> values;
    int done = 0;
    smooth.Current.Add([&](float v) { values.push_back(v); });
    smooth.OnDone.Add([&] { ++done; });
    smooth.Update(0.25f);
    smooth.Update(0.25f);
    smooth.Update(0.25f);  // the wait runs out
    EXPECT_TRUE(values.empty());
    for (int i = 0; i < 200; ++i) smooth.Update(0.1f);
    EXPECT_EQ(done, 0);
    EXPECT_FALSE(values.empty());
    for (float v : values) {
        // The small margin allows for float rounding at the ends.
        ASSERT_GE(v, 0.8f - 1e-6f);
        ASSERT_LE(v, 1.2f + 1e-6f);
    }
}

TEST(ZSmoothPingPong, OwnerMayDropItFromOnDone) {
    std::optional<ZSmoothPingPong> slot(std::in_place, 0.f, PingPongOptions{-1, 1, 0.2f, 0, 1});
    // Starts outside the swing's range, so a last value of 0 must have been delivered.
    float last = 99;
    slot->Current.Add([&](float v) { last = v; });
    slot->OnDone.Add([&] { slot.reset(); });
    // Half a leg in, one leg and half a leg out take 0.4 plus a few hand-over frames, well within
    // the 2.5 that the loop allows.
    for (int i = 0; i < 50 && slot; ++i) slot->Update(0.05f);
    EXPECT_FALSE(slot.has_value());
    EXPECT_EQ(last, 0.f);  // the rest value still arrived
}
