/*
 * Checks when coroutine routines take their steps: at once on Start up to the first wait, then as
 * frames pass, until they end or their host is destroyed. Routines write the frame number into the
 * fixture's log, so the expected strings pin down both order and timing.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/services/RoutineRunner.h"
#include "platform/support/TestWorld.h"

namespace {

using Platform::Routine;

class Routines : public ::testing::Test {
protected:
    // Notes "label@frame" at each step.
    Routine Steps(std::string label, int count) {
        // The label is taken by value so that it lives in the coroutine's own frame; a reference
        // to a temporary would dangle after the first wait.
        for (int i = 0; i < count; ++i) {
            log.push_back(label + "@" + std::to_string(world->FrameCount()));
            co_await Platform::NextFrame{};
        }
        log.push_back(label + " end@" + std::to_string(world->FrameCount()));
    }

    TestSupport::TestWorld world;
    std::vector<std::string> log;
};

TEST_F(Routines, RunToTheFirstWaitAtOnceThenOneStepPerFrame) {
    Platform::RoutineHost host;
    host.Start(*world, Steps("a", 2));
    EXPECT_EQ(log, (std::vector<std::string>{"a@0"}));
    world.Frames(1);
    EXPECT_EQ(log.back(), "a@1");
    world.Frames(1);
    EXPECT_EQ(log.back(), "a end@2");
    EXPECT_EQ(host.RunningCount(), 0u);
    world.Frames(3);
    EXPECT_EQ(log.size(), 3u);
}

TEST_F(Routines, WaitUntilPollsOncePerFrameAndWaitSecondsCountsFrameTime) {
    bool ready = false;
    int polls = 0;
    auto isReady = [&] {
        ++polls;
        return ready;
    };
    // Kept in a named variable because the coroutine reads its captures through the lambda object,
    // which must outlive it.
    auto waiter = [&]() -> Routine {
        co_await Platform::WaitUntil{isReady};
        log.push_back("ready@" + std::to_string(world->FrameCount()));
        co_await Platform::WaitSeconds{0.5f};
        log.push_back("half a second@" + std::to_string(world->FrameCount()));
    };
    Platform::RoutineHost host;
    host.Start(*world, waiter());
    world.Frames(3, 0.1f);
    EXPECT_TRUE(log.empty());
    EXPECT_EQ(polls, 4) << "once when awaited, then once per frame";
    ready = true;
    world.Frames(1, 0.1f);
    EXPECT_EQ(log, (std::vector<std::string>{"ready@4"}));
    world.Frames(4, 0.1f);
    EXPECT_EQ(log.size(), 1u);
    // Ready at frame 4, then 0.1 s a frame: four frames make 0.4 s, the fifth reaches 0.5 s at
    // frame 9.
    world.Frames(1, 0.1f);
    EXPECT_EQ(log.back(), "half a second@9");
}

TEST_F(Routines, StopWhenTheirOwnerGoesAndNeverTakeASecondStepInTheFrameTheyStarted) {
    auto host = std::make_unique<Platform::RoutineHost>();
    host->Start(*world, Steps("owned", 5));
    world.Frames(1);
    // Destroying the host drops the routine at its second wait, so neither a third step nor the
    // end line appears.
    host.reset();
    world.Frames(3);
    EXPECT_EQ(log, (std::vector<std::string>{"owned@0", "owned@1"}));

    // A routine started by another routine's step waits for the next frame for its own second step.
    Platform::RoutineHost outerHost;
    Platform::RoutineHost innerHost;
    log.clear();
    auto outer = [&]() -> Routine {
        co_await Platform::NextFrame{};
        innerHost.Start(*world, Steps("inner", 1));
    };
    outerHost.Start(*world, outer());
    // Four frames have passed, so outer resumes in frame 5 and starts inner there; an "inner
    // end@5" would mean a second step in the same frame.
    world.Frames(1);
    EXPECT_EQ(log, (std::vector<std::string>{"inner@5"}));
    world.Frames(1);
    EXPECT_EQ(log, (std::vector<std::string>{"inner@5", "inner end@6"}));
}

}  // namespace
