/*
 * Plays a queue of float interpolations with hand-fed frame times and compares what comes out of
 * it: values, progress changes and the done call. A step plays, reports its end value once more
 * when its time has run over, and leaves the queue in a frame of its own. That last frame is when
 * the progress count moves. The shared log is emptied after each update, so events can be matched
 * to single frames.
 */
#include "tween/InterpolationSequence.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "tween/InterpolationFloat.h"

using namespace Zorvel::Tween;
using Sequence = InterpolationSequence<InterpolationFloat, float>;

namespace {

struct Log {
    std::vector<std::string> events;

    void Attach(Sequence& seq) {
        seq.OnLerp.Add([this](float v) { events.push_back(std::to_string(static_cast<int>(v * 100))); });
        seq.OnDone.Add([this] { events.push_back("done"); });
        // Subscribing does not replay the current progress, or the first frame of the hand-over
        // test would also hold "0/2".
        seq.Progress().Subscribe([this](const std::optional<Zorvel::CapacityData>& p) {
            events.push_back(std::to_string(p->Cur()) + "/" + std::to_string(p->Max()));
        });
    }
    std::vector<std::string> Take() { return std::exchange(events, {}); }
};

Sequence TwoSteps() {
    return Sequence(InterpolationFloat(Timing(0.5f), 0, 1), InterpolationFloat(Timing(0.5f), 1, 2));
}

}  // namespace

TEST(InterpolationSequence, HandsOverBetweenStepsWithOneQuietFrame) {
    Sequence seq = TwoSteps();
    ASSERT_TRUE(seq.Progress().Value().has_value());
    EXPECT_EQ(seq.Progress().Value()->Max(), 2);
    Log log;
    log.Attach(seq);
    std::vector<std::vector<std::string>> frames;
    // A step of 0.5 moves at 0.25 and 0.5 and ends at 0.75, since it ends once its time is
    // exceeded, not reached. With the removal frame that makes four frames a step, eight in all.
    for (int i = 0; i < 8; ++i) {
        EXPECT_TRUE(seq.Update(0.25f)) << i;
        frames.push_back(log.Take());
    }
    using F = std::vector<std::string>;
    const std::vector<F> expected = {
        {"50"},  {"100"}, {"100"},  // the first step, its end value reported twice
        {"1/2"},                    // removed: nothing moves
        {"150"}, {"200"}, {"200"}, {"2/2", "done"},
    };
    for (std::size_t i = 0; i < expected.size(); ++i) EXPECT_EQ(frames[i], expected[i]) << "frame " << i;
    EXPECT_FALSE(seq.Update(0.25f));
}

TEST(InterpolationSequence, StartRebuildsTheQueue) {
    Sequence seq = TwoSteps();
    // Played out before the handler is added, so that done counts the replay alone.
    while (seq.Update(0.3f)) {
    }
    int done = 0;
    seq.OnDone.Add([&] { ++done; });
    seq.Start();
    EXPECT_EQ(seq.Progress().Value()->Cur(), 0);
    int frames = 0;
    while (seq.Update(0.3f)) ++frames;
    EXPECT_EQ(done, 1);
    EXPECT_EQ(frames, 6);  // per step: two values and the frame that removes it
}

TEST(InterpolationSequence, WithoutAutoStartDoesNothingAndHasNoProgress) {
    Sequence seq(Sequence::Steps{InterpolationFloat(Timing(0.5f), 0, 1)}, false);
    EXPECT_FALSE(seq.Progress().Value().has_value());
    EXPECT_FALSE(seq.Update(0.1f));
}

TEST(InterpolationSequence, AStepWithAStartWaitIsWaitedFor) {
    Sequence seq(InterpolationFloat(Timing(0.5f, 0.5f), 0, 1), InterpolationFloat(Timing(0.5f), 1, 2));
    std::vector<float> values;
    seq.OnLerp.Add([&](float v) { values.push_back(v); });
    // At exactly 0.5 the wait is still on, and the third frame uses it up without giving a value.
    // The fourth is the first to move: 0.25 of 0.5 gives 0.5.
    for (int i = 0; i < 3; ++i) EXPECT_TRUE(seq.Update(0.25f));  // waiting, not skipped
    EXPECT_TRUE(values.empty());
    EXPECT_EQ(seq.Progress().Value()->Cur(), 0);
    seq.Update(0.25f);
    EXPECT_EQ(values, (std::vector<float>{0.5f}));
}

TEST(InterpolationSequence, OwnerMayDropItFromItsCallbacks) {
    std::optional<Sequence> slot(TwoSteps());
    bool done = false;
    slot->OnDone.Add([&] { done = true; });
    slot->Progress().Subscribe([&](const std::optional<Zorvel::CapacityData>& p) {
        // The full progress is reported before OnDone, so the sequence is destroyed here with one
        // callback still to come, and that callback has to arrive all the same.
        if (p->IsFull()) slot.reset();
    });
    while (slot && slot->Update(0.3f)) {
    }
    EXPECT_FALSE(slot.has_value());
    EXPECT_TRUE(done);
}
