#include <gtest/gtest.h>

#include <vector>

#include "platform/app/FrameClock.h"
#include "platform/app/FramePacer.h"

using namespace Platform;

namespace {

using Clock = FramePacer::Clock;
using Ms = std::chrono::duration<double, std::milli>;

// Time that moves only when a frame works or the pacer sleeps; every sleep is noted.
class FakeTimer : public FramePacer::Timer {
public:
    Clock::time_point Now() override { return now_; }
    void SleepUntil(Clock::time_point when) override {
        sleeps.push_back(Ms(when - now_).count());
        if (when > now_) now_ = when;
    }
    void Work(double ms) { now_ += std::chrono::duration_cast<Clock::duration>(Ms(ms)); }

    std::vector<double> sleeps;

private:
    Clock::time_point now_{};
};

constexpr double Interval = 1000.0 / 60;

// Frames that each take `ms` of work, then the pacer's turn.
void Frames(FramePacer& pacer, FakeTimer& timer, int count, double ms) {
    for (int i = 0; i < count; ++i) {
        timer.Work(ms);
        pacer.Pace();
    }
}

TEST(FramePacer, TheIntervalIsTheDisplaysOrSixtyHertzWhenUnknown) {
    EXPECT_DOUBLE_EQ(FramePacer::IntervalFor(0), 1.0 / 60);
    EXPECT_DOUBLE_EQ(FramePacer::IntervalFor(-1), 1.0 / 60);
    EXPECT_DOUBLE_EQ(FramePacer::IntervalFor(144), 1.0 / 144);
}

// No vsync: the first frames come much sooner than the refresh, so the pacer sleeps away the rest of
// every frame's interval, one sleep a frame, and never makes up for a late frame.
TEST(FramePacer, WhenTheDisplayDoesNotPaceItSleepsForTheRestOfEachInterval) {
    FakeTimer timer;
    FramePacer pacer(FramePacer::IntervalFor(60), &timer);
    pacer.Pace();  // the first frame is only the start
    Frames(pacer, timer, FramePacer::ProbeFrames, 2);
    EXPECT_TRUE(timer.sleeps.empty()) << "watching first";
    ASSERT_FALSE(pacer.IsProbing());
    ASSERT_TRUE(pacer.Waits());

    Frames(pacer, timer, 3, 3);
    ASSERT_EQ(timer.sleeps.size(), 3u);
    for (double ms : timer.sleeps) EXPECT_NEAR(ms, Interval - 3, 1e-3);

    timer.sleeps.clear();
    Frames(pacer, timer, 1, 40);  // a slow frame: no sleep, and no hurry after it
    EXPECT_TRUE(timer.sleeps.empty());
    Frames(pacer, timer, 1, 5);
    ASSERT_EQ(timer.sleeps.size(), 1u);
    EXPECT_NEAR(timer.sleeps[0], Interval - 5, 1e-3);
}

// Vsync: no frame comes sooner than the refresh, so the pacer leaves the waiting to the display.
TEST(FramePacer, WhenTheDisplayPacesItNeverSleeps) {
    FakeTimer timer;
    FramePacer pacer(FramePacer::IntervalFor(60), &timer);
    pacer.Pace();
    Frames(pacer, timer, FramePacer::ProbeFrames, Interval + 0.1);
    EXPECT_FALSE(pacer.Waits());
    Frames(pacer, timer, 100, Interval - 0.4);  // a display a little faster than it says
    EXPECT_TRUE(timer.sleeps.empty());
}

// A frame that showed nothing new was not held up by the display: even with vsync it is waited for, and
// such frames tell the probe nothing (a quick one would otherwise look like a display without vsync).
TEST(FramePacer, AFrameThatShowedNothingNewIsAlwaysWaitedFor) {
    FakeTimer timer;
    FramePacer pacer(FramePacer::IntervalFor(60), &timer);
    pacer.Pace();
    for (int i = 0; i < FramePacer::ProbeFrames; ++i) {
        timer.Work(1);
        pacer.Pace(false);
        timer.Work(Interval + 0.1);  // shown frames wait for the display
        pacer.Pace();
    }
    ASSERT_FALSE(pacer.IsProbing());
    EXPECT_FALSE(pacer.Waits()) << "the display paces what it shows";
    ASSERT_EQ(timer.sleeps.size(), static_cast<std::size_t>(FramePacer::ProbeFrames));
    timer.sleeps.clear();
    Frames(pacer, timer, 3, Interval - 0.4);
    EXPECT_TRUE(timer.sleeps.empty()) << "shown frames are left to the display";
    timer.Work(2);
    pacer.Pace(false);
    ASSERT_EQ(timer.sleeps.size(), 1u);
    EXPECT_NEAR(timer.sleeps[0], Interval - 2, 1e-3) << "not a spin";
    timer.Work(30);
    pacer.Pace(false);
    EXPECT_EQ(timer.sleeps.size(), 1u) << "a slow frame is not made up for";
}

// After a hidden window's long wait the next frame starts afresh: it is paced like any other, and the
// frame clock hands out a plain frame instead of the time spent away.
TEST(FramePacer, AfterAWaitThatWasNoFrameTheNextFrameStartsAfresh) {
    FakeTimer timer;
    FramePacer pacer(FramePacer::IntervalFor(60), &timer);
    pacer.Pace();
    Frames(pacer, timer, FramePacer::ProbeFrames, 1);
    timer.Work(5000);
    pacer.Restart();
    Frames(pacer, timer, 1, 4);
    ASSERT_EQ(timer.sleeps.size(), 1u);
    EXPECT_NEAR(timer.sleeps[0], Interval - 4, 1e-3);

    FrameClock clock;
    clock.Next();
    clock.Restart();
    EXPECT_FLOAT_EQ(clock.Next(), 1.f / 60);
}

}  // namespace
