/*
 * Drives the timers by hand with fixed frame times, so that the results do not depend on a real
 * clock. A period ends when elapsed time passes the length, not when it reaches it, and most of
 * the expected counts follow from that rule. The plain timer just reports whether it is still
 * running; the observable, periodic and scheduler types turn the same moment into callbacks, which
 * the tests count or log in order.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/KivScheduler.h"
#include "engine/ObservableTimer.h"
#include "engine/PeriodicTimer.h"
#include "engine/TimeData.h"
#include "engine/Timer.h"

namespace {

using namespace Zorvel::Chrono;

TEST(TimerTest, RunsWhileElapsedIsWithinTheLength) {
    Timer t(1);
    EXPECT_TRUE(t.UpdateTimer(0.5f));
    EXPECT_TRUE(t.UpdateTimer(0.5f));  // exactly 1: still running
    EXPECT_FALSE(t.UpdateTimer(0.5f));
    EXPECT_FLOAT_EQ(t.GetCurrentTime(), 1.5f);  // not clamped
    EXPECT_FALSE(t.UpdateTimer(0.5f));
    EXPECT_FLOAT_EQ(t.GetCurrentTime(), 2.0f);
    t.Reset();
    EXPECT_EQ(t.GetCurrentTime(), 0.0f);
}

TEST(TimerTest, MultiplierScalesElapsedTime) {
    // Length 2, multiplier 4: a frame of 0.25 counts as 1, which is half the length. GetDeltaTime
    // is the time left, here 2 - 1, not the length of the last frame.
    Timer t(TimerData(2.0f, 4.0f));
    EXPECT_TRUE(t.UpdateTimer(0.25f));
    EXPECT_FLOAT_EQ(t.GetPercentage(), 0.5f);
    EXPECT_FLOAT_EQ(t.GetDeltaTime(), 1.0f);
    EXPECT_FALSE(t.UpdateTimer(0.5f));
}

TEST(TimerTest, AddTimeGivesTimeBackWithinBounds) {
    struct Case {
        float max, elapsed, added, expected;
    };
    // The added time is subtracted from elapsed and the result is kept between 0 and max: 2 - 5 =
    // -3 becomes 0, and 2 + 4 = 6 becomes 3.
    const Case cases[] = {
        {3, 2, 5, 0},   // more than elapsed: back to the start
        {3, 2, 1, 1},   //
        {3, 2, -4, 3},  // taking time away stops at the length
        {3, 2, 0, 2},
    };
    for (const Case& c : cases) {
        Timer t(c.max);
        t.UpdateTimer(c.elapsed);
        t.AddTime(c.added);
        EXPECT_FLOAT_EQ(t.GetCurrentTime(), c.expected) << c.added;
        EXPECT_FLOAT_EQ(t.GetDeltaTime(), c.max - c.expected);
    }
}

TEST(TimerTest, ZeroLengthTimerIsCompleteNotNaN) {
    Timer t(0.0f);
    EXPECT_TRUE(t.UpdateTimer(0.0f));
    // Elapsed over length would be 0/0 here; a zero length has to report 1 instead.
    EXPECT_FLOAT_EQ(t.GetPercentage(), 1.0f);
    EXPECT_FALSE(t.UpdateTimer(0.01f));
}

struct TimerLog {
    std::vector<std::string> events;
    // The callbacks capture this, so the log must outlive the last event the timer raises. Four
    // characters of the number are kept, so 0.5 is logged as "p0.50".
    void Attach(ObservableTimer& t) {
        t.Progress += [this](float p) { events.emplace_back("p").append(std::to_string(p).substr(0, 4)); };
        t.OnDone += [this] { events.push_back("done"); };
        t.OnReset += [this] { events.push_back("reset"); };
    }
};

TEST(ObservableTimerTest, ReportsProgressThenDoneOnceAndCanRunAgain) {
    ObservableTimer t(0.5f);
    TimerLog log;
    log.Attach(t);
    EXPECT_TRUE(t.UpdateTimer(0.25f));
    EXPECT_TRUE(t.UpdateTimer(0.25f));  // exactly at the end: still running, progress 1
    // Elapsed is now 0.75 of 0.5, yet progress is reported as 1.00, not 1.50, and comes before
    // done.
    EXPECT_FALSE(t.UpdateTimer(0.25f));
    EXPECT_FALSE(t.UpdateTimer(0.25f));  // idle: raises nothing
    EXPECT_EQ(log.events, (std::vector<std::string>{"p0.50", "p1.00", "p1.00", "done"}));
    EXPECT_FALSE(t.IsRunning());

    log.events.clear();
    // Reset with a number also replaces the length, so the next 0.25 is a quarter of 1.0 and not
    // half of 0.5.
    t.Reset(1.0f);
    EXPECT_TRUE(t.UpdateTimer(0.25f));
    EXPECT_EQ(log.events, (std::vector<std::string>{"reset", "p0.25"}));
}

TEST(ObservableTimerTest, DoneCallbackMayRestartTheTimer) {
    ObservableTimer t(0.1f);
    int done = 0;
    t.OnDone += [&] {
        ++done;
        // Restarting from inside OnDone must survive the end of the update that raised it. Each
        // 0.2 frame overruns the 0.1 length, so the first three updates finish a run and the other
        // 17 find the timer idle.
        if (done < 3) t.Reset();
    };
    for (int i = 0; i < 20; ++i) t.UpdateTimer(0.2f);
    EXPECT_EQ(done, 3);
}

TEST(PeriodicTimerTest, RunsTheCallbackRepeatTimes) {
    struct Case {
        int repeat;
        int expectedCalls;
    };
    // With length 1 and frames of 0.5, a period takes three frames (0.5, 1.0, 1.5). Twenty frames
    // hold six whole periods, which is what a repeat of -1, meaning no limit, gives.
    const Case cases[] = {{2, 2}, {0, 0}, {1, 1}, {-1, 6}};
    for (const Case& c : cases) {
        std::vector<float> at;
        float clock = 0;
        PeriodicTimer timer(1.0f, c.repeat, [&] { at.push_back(clock); });
        for (int i = 0; i < 20; ++i) {  // 10 s at 0.5 s a frame
            clock += 0.5f;
            timer.Update(0.5f);
        }
        EXPECT_EQ(static_cast<int>(at.size()), c.expectedCalls) << "repeat " << c.repeat;
        if (c.repeat == 2) {
            // Elapsed must pass the length, so each period ends on the frame after it is reached.
            EXPECT_EQ(at, (std::vector<float>{1.5f, 3.0f}));
        }
    }
}

TEST(PeriodicTimerTest, ForEverWithoutRepeatCount) {
    int calls = 0;
    PeriodicTimer timer(0.1f, [&] { ++calls; });
    for (int i = 0; i < 100; ++i) timer.Update(0.2f);
    // A frame of 0.2 covers two lengths of 0.1 but still gives one call, so long frames do not
    // catch up.
    EXPECT_EQ(calls, 100);
}

TEST(KivSchedulerTest, RaisesOnResetEveryPeriodWhileTicked) {
    Kiv::KivScheduler scheduler(1.0f);
    int resets = 0;
    scheduler.OnReset += [&] { ++resets; };
    for (int i = 0; i < 10; ++i) scheduler.Tick(0.6f);  // a period ends every second tick
    EXPECT_EQ(resets, 5);
    scheduler.Reset();
    scheduler.Tick(0.6f);
    // The explicit Reset above raises nothing itself, unlike that of ObservableTimer, and one tick
    // of 0.6 does not complete a period.
    EXPECT_EQ(resets, 5);
}

TEST(TimeDataTest, BuildsRangesFromNumbers) {
    Zorvel::TimeData one(2.0f);
    EXPECT_EQ(one.duration.min, 2.0f);
    EXPECT_EQ(one.duration.max, 2.0f);
    EXPECT_EQ(one.delay.max, 0.0f);
    Zorvel::TimeData two(Zorvel::RangeData(1, 2), Zorvel::RangeData(0.5f));
    EXPECT_EQ(two.duration.max, 2.0f);
    EXPECT_EQ(two.delay.min, 0.5f);
}

}  // namespace
