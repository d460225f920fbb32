/*
 * Drives a task queue by hand, one update at a time, and checks when callbacks run, what progress
 * is published and which batches are taken. A batch is accepted while the queue is idle; its tasks
 * then run in order, and progress counts the finished ones. The last test uses the same queue to
 * load scenes, where a task asks for the load and a world frame carries it out.
 */
#include "engine/ZTaskQueue.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ZCoreExt.h"
#include "engine/support/EngineProbes.h"
#include "platform/support/TestWorld.h"

namespace {

using Task = Zorvel::Tasks::ZTaskQueue::Task;
using EngineTest::ProbeTaskQueue;

// Writes progress as current/max, for example 1/2, and an empty optional as none, which is the
// value before the first batch.
std::string Text(const std::optional<Zorvel::CapacityData>& p) {
    return p ? std::to_string(p->Cur()) + "/" + std::to_string(p->Max()) : "none";
}

TEST(ZTaskQueueTest, ZeroDelayTasksRunOnTheThirdUpdateAfterReachingTheHead) {
    ProbeTaskQueue queue;
    std::vector<std::string> log;
    int update = 0;
    queue.Progress().Subscribe([&](const std::optional<Zorvel::CapacityData>& p) {
        // The busy mark shows the order inside the queue: 0/2 is published before the queue turns
        // busy, and 2/2 while it still is.
        log.push_back("progress " + Text(p) + (queue.IsBusy() ? " busy" : ""));
    });
    EXPECT_EQ(Text(queue.Progress().Value()), "none");
    queue.AddTasks({Task([&] { log.push_back("first@" + std::to_string(update)); }),
                    Task([&] { log.push_back("second@" + std::to_string(update)); })});
    EXPECT_TRUE(queue.IsBusy());
    // A task with no delay takes three updates from reaching the head, so the first runs on update
    // 3 and the second on update 6. The two spare updates show that nothing runs twice.
    for (update = 1; update <= 8; ++update) queue.UpdateSystem(0.016f);
    EXPECT_EQ(log, (std::vector<std::string>{"progress 0/2", "first@3", "progress 1/2 busy", "second@6",
                                             "progress 2/2 busy"}));
    EXPECT_FALSE(queue.IsBusy());
}

TEST(ZTaskQueueTest, ABatchOfferedWhileBusyIsDropped) {
    ProbeTaskQueue queue;
    std::vector<std::string> ran;
    queue.AddTasks({Task([&] { ran.push_back("a"); }), Task([&] { ran.push_back("b"); })});
    queue.UpdateSystem(0.1f);
    queue.AddTasks({Task([&] { ran.push_back("late"); })});
    // The total is still 2, so the late batch was neither appended nor put in place of the running
    // one.
    EXPECT_EQ(Text(queue.Progress().Value()), "0/2");
    for (int i = 0; i < 10; ++i) queue.UpdateSystem(0.1f);
    EXPECT_EQ(ran, (std::vector<std::string>{"a", "b"}));

    // Idle again: the next batch is taken, and a batch offered by a running task is dropped too.
    queue.AddTasks({Task([&] {
        ran.push_back("c");
        // The queue still counts as busy while a callback runs, so this inner batch is refused and
        // the final progress is 1/1.
        queue.AddTasks({Task([&] { ran.push_back("from inside"); })});
    })});
    for (int i = 0; i < 10; ++i) queue.UpdateSystem(0.1f);
    EXPECT_EQ(ran, (std::vector<std::string>{"a", "b", "c"}));
    EXPECT_EQ(Text(queue.Progress().Value()), "1/1");
}

TEST(ZTaskQueueTest, BothWaitsComeBeforeTheCallback) {
    ProbeTaskQueue queue;
    float clock = 0;
    float ranAt = -1;
    queue.AddTasks({Task([&] { ranAt = clock; }, 0.5f, 0.5f)});
    // The negative start value of ranAt marks a task that has not run; the limit of 30 steps ends
    // the loop even if it never does.
    for (int i = 0; i < 30 && ranAt < 0; ++i) {
        clock += 0.1f;
        queue.UpdateSystem(0.1f);
    }
    // One update creates the waits; each wait must pass its length (0.6 s in 0.1 s steps).
    EXPECT_NEAR(ranAt, 1.3f, 1e-4f);
}

TEST(ZTaskQueueTest, AnEmptyBatchIsCompleteAtOnce) {
    ProbeTaskQueue queue;
    int heard = 0;
    queue.Progress().Subscribe(
        [&](const std::optional<Zorvel::CapacityData>& p) { heard += p && p->IsFull(); });
    queue.AddTasks({});
    EXPECT_EQ(heard, 1);
    EXPECT_FALSE(queue.IsBusy());
    queue.AddTasks({Task([] {})});  // and the queue still takes the next batch
    EXPECT_TRUE(queue.IsBusy());
}

class ZCoreExtTest : public ::testing::Test {
protected:
    // The probe types are registered before a test body adds one of them to an object.
    void SetUp() override { EngineTest::RegisterEngineProbes(); }
    TestSupport::TestWorld world{{"tests/engine/fixtures"}};
};

TEST_F(ZCoreExtTest, LoadSceneHandsOneOrTwoTasksToTheQueuesLoading) {
    auto& queue = world->CreateObject("Loader").AddComponent<ProbeTaskQueue>();
    Zorvel::Core::ZCoreExt::LoadScene(queue, "Plain");
    EXPECT_EQ(queue.loadedBatchSizes, std::vector<std::size_t>{1});
    // Three updates are what a task without delay needs to run.
    for (int i = 0; i < 3; ++i) queue.UpdateSystem(0.1f);
    world.Frames(1);  // the load asked for by the task takes effect at the end of a frame
    EXPECT_EQ(world->ActiveSceneName(), "Plain");

    auto& next = world->CreateObject("Loader").AddComponent<ProbeTaskQueue>();
    std::string sceneWhenActed;
    Zorvel::Core::ZCoreExt::LoadScene(next, "Menu", [&] { sceneWhenActed = world->ActiveSceneName(); });
    EXPECT_EQ(next.loadedBatchSizes, std::vector<std::size_t>{2});
    // With a callback given, the batch holds two tasks: these three updates run the callback, and
    // the next three run the task that asks for the scene.
    for (int i = 0; i < 3; ++i) next.UpdateSystem(0.1f);
    EXPECT_EQ(sceneWhenActed, "Plain");  // the callback runs first
    for (int i = 0; i < 3; ++i) next.UpdateSystem(0.1f);
    world.Frames(1);
    EXPECT_EQ(world->ActiveSceneName(), "Menu");
}

}  // namespace
