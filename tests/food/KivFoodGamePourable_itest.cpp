/*
 * Drives pouring in a loaded scene with a simulated finger and stepped frames, and checks
 * positions, rotations, alpha and event counts on the way. A pour runs as a chain: a flight to the
 * ghost, the tip, the stream, then the departure to donePos, and the tests stop at chosen points
 * of it. The scheduler and the bowl are tested on top of that, as they react to pourables or
 * contents finishing. Frame counts stand for time at sixty a second, so changing a duration in the
 * scene means changing the counts here.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ZParticleObject.h"
#include "food/KivFoodGameBowl.h"
#include "food/KivFoodGameBowlMixLiquid.h"
#include "food/KivFoodGamePourable.h"
#include "food/KivFoodGamePourableEgg.h"
#include "food/KivFoodGamePourableScheduler.h"
#include "food/support/FoodWorld.h"
#include "platform/core/Log.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/SceneObject.h"

namespace {

using Kiv::Food::KivFoodGameBowl;
using Kiv::Food::KivFoodGamePourable;
using Kiv::Food::KivFoodGamePourableBase;
using Kiv::Food::KivFoodGamePourableEgg;
using Kiv::Food::KivFoodGamePourableScheduler;
using Platform::Vec2;

// For values that have come to rest. Values caught in the middle of a motion or a fade are
// compared with 0.05 or more, since one frame shifts them by far more than this.
constexpr float Near = 1e-3f;

// GoogleTest builds a new fixture for each test, so the world is loaded afresh and both counters
// start at 0.
struct Pouring : ::testing::Test {
    void SetUp() override {
        Platform::Log::SetQuiet(true);
        // Cleared before the load, not after it: the broken pourable's complaints are counted by a
        // test that does nothing to cause them beyond loading the scene.
        Platform::Log::ClearMessages();
        ASSERT_TRUE(app.Load("Pouring")) << app.world->LastLoadError();
        app.Frames(1);
    }
    // The quiet setting belongs to the log, not to this fixture, so it is put back for tests of
    // other fixtures in the same process.
    void TearDown() override { Platform::Log::SetQuiet(false); }

    template <typename T = KivFoodGamePourable>
    T* At(const std::string& path) const {
        return app.Object(path)->GetComponent<T>();
    }
    Vec2 Pos(const Platform::Component& c) const { return c.GetTransform().Position().XY(); }
    // Counts the pourable's reports of done and of the start of its stream.
    void Watch(KivFoodGamePourableBase& p) {
        // A false value adds nothing, so the count stays at 0 even if the property reports its
        // present state on subscribing.
        p.IsDone.Subscribe([this](bool done) { dones += done ? 1 : 0; });
        p.OnPourStart += [this] { ++starts; };
    }
    float Alpha(const std::string& path) const {
        return app.Object(path)->GetComponent<Platform::SpriteRenderer>()->color.a;
    }

    FoodTest::FoodWorld app;
    int dones = 0;
    int starts = 0;
};

TEST_F(Pouring, LettingGoFarFromTheBowlFliesToTheGhostTipsPoursAndLeavesThenSaysDoneOnce) {
    auto* jug = At("/Kitchen/Jug");
    Watch(*jug);
    app.Press(app.ScreenPoint({6, -2}));
    app.MoveTo(app.ScreenPoint({9, -6}));
    EXPECT_TRUE(jug->pourDestination->Object().IsActiveSelf()) << "the ghost shows while lifted";
    EXPECT_FLOAT_EQ(jug->pourDestination->color.a, 0.5f);
    // The finger goes on to (12, -7), far from the ghost at (0, 3), so arriving there cannot be
    // owed to the place of release.
    app.MoveTo(app.ScreenPoint({12, -7}));
    app.Release(app.ScreenPoint({12, -7}));
    EXPECT_FALSE(jug->pourDestination->Object().IsActiveSelf());
    EXPECT_TRUE(jug->Disabled()) << "one pour only";

    // The pour starts some frames after the release, once the flight and the tip are over. The
    // second argument bounds the wait, so a pour that never starts fails the test instead of
    // hanging it.
    ASSERT_TRUE(app.FramesUntil([&] { return starts == 1; }, 1));
    EXPECT_NEAR(Pos(*jug).x, 0, Near) << "at the ghost, far from where it was let go";
    EXPECT_NEAR(Pos(*jug).y, 3, Near);
    EXPECT_NEAR(jug->pourTarget->LocalRotation(), 90, Near) << "tipped as far as the ghost";
    ASSERT_NE(jug->StreamParticle(), nullptr);
    EXPECT_TRUE(jug->StreamParticle()->IsPlaying());
    EXPECT_EQ(jug->content->sprite->ResourcePath(), "kitchen/jugMilkLow");
    EXPECT_TRUE(jug->liquid->Object().IsActiveSelf());

    // A liquid without a drop stays full for a second, then fades over another.
    app.Frames(54);
    EXPECT_FLOAT_EQ(Alpha("/Kitchen/Jug/Stream"), 1);
    // 36 more make 90 frames or 1.5 s, half way through the fade. The tolerance of 0.05 is worth
    // three frames of a sixty-frame fade.
    app.Frames(36);
    EXPECT_NEAR(Alpha("/Kitchen/Jug/Stream"), 0.5f, 0.05f);
    EXPECT_EQ(dones, 0);
    // The wait covers the other half of the fade and the flight away, which together have to end
    // in a single report.
    ASSERT_TRUE(app.FramesUntil([&] { return dones == 1; }, 1.5f));
    EXPECT_NEAR(Pos(*jug).x, -10, Near) << "done only once at donePos";
    EXPECT_NEAR(Pos(*jug).y, 5, Near);
    EXPECT_NEAR(jug->pourTarget->LocalRotation(), 0, Near) << "turned back upright on the way";
    EXPECT_FALSE(jug->Object().IsActiveSelf());
    EXPECT_EQ(jug->StreamParticle(), nullptr) << "the stream is released";
    // Forcing a jug that has already finished must not report again, and the 30 frames give a late
    // report the time to show itself.
    jug->ForceDone();
    app.Frames(30);
    EXPECT_EQ(dones, 1);
    EXPECT_EQ(starts, 1);
}

TEST_F(Pouring, ADroppingLiquidFallsAndFadesInASecondAndANegativeDropNeitherFallsNorFades) {
    auto* bag = At("/Kitchen/Bag");
    auto* bottle = At("/Kitchen/Bottle");
    // Both pours start in the same frame, so the two liquids can be compared at the same moments.
    bag->Pour();
    bottle->Pour();
    ASSERT_TRUE(app.FramesUntil([&] { return bag->liquid->Object().IsActiveSelf(); }, 1));
    EXPECT_TRUE(bag->IsJittering()) << "a bag with a shake offset jitters";
    EXPECT_FALSE(bottle->IsJittering());
    const float top = 3;  // the bag's own place at the ghost
    // About half a second after the liquid appeared: half of the one-unit fall and half of the
    // fade are behind it.
    app.Frames(29);
    EXPECT_NEAR(Pos(*bag->liquid).y, top - 0.5f, 0.05f);
    EXPECT_NEAR(Alpha("/Kitchen/Bag/Fall"), 0.5f, 0.05f);
    EXPECT_NEAR(bag->liquid->GetTransform().LocalRotation(), 15, 1);
    // Past the full second now, so the fall and the fade have settled on their end values and can
    // be compared tightly.
    app.Frames(40);
    EXPECT_NEAR(Pos(*bag->liquid).y, top - 1, Near);
    EXPECT_FLOAT_EQ(Alpha("/Kitchen/Bag/Fall"), 0);
    EXPECT_FALSE(bag->IsDone.Value()) << "the bag waits two pourings in all";
    EXPECT_FLOAT_EQ(Alpha("/Kitchen/Bottle/Oil"), 1);
    ASSERT_TRUE(app.FramesUntil([&] { return bag->IsDone.Value() && bottle->IsDone.Value(); }, 2));
    EXPECT_FLOAT_EQ(Alpha("/Kitchen/Bottle/Oil"), 1) << "hidden with the container, never faded";
}

TEST_F(Pouring, ForceDoneDuringTheFlightStopsItHidesTheContainerAndSaysDoneOnce) {
    auto* jug = At("/Kitchen/Jug");
    Watch(*jug);
    jug->Pour();
    app.Frames(5);
    // Read just before ForceDone, so the later comparison also catches a jump to donePos, not just
    // a flight that goes on.
    const Vec2 stoppedAt = Pos(*jug);
    jug->ForceDone();
    jug->ForceDone();
    EXPECT_EQ(dones, 1);
    EXPECT_FALSE(jug->Object().IsActiveSelf());
    EXPECT_FALSE(jug->IsMoving());
    // Four seconds, as long as all the waits and steps of the full pour in the first test
    // together, so anything still scheduled would have shown up.
    app.Frames(240);
    EXPECT_EQ(starts, 0) << "the flight's end never came";
    EXPECT_NEAR(Pos(*jug).x, stoppedAt.x, Near);
    // Looks through the whole pool rather than at the jug's own stream, so a stream that the jug
    // no longer holds would be noticed too.
    for (auto* p : app.Find<Zorvel::TwoDee::ZParticlePool>()->Objects()) EXPECT_FALSE(p->IsPlaying());
    EXPECT_EQ(dones, 1);
}

TEST_F(Pouring, TheEggKnocksTwiceThenItsHalvesPartAboutTheOpeningPointWhereverThatIs) {
    auto* egg = At<KivFoodGamePourableEgg>("/Kitchen/Egg");
    Watch(*egg);
    egg->Pour();
    ASSERT_TRUE(app.FramesUntil([&] { return egg->IsKnocking(); }, 1));
    // Taken in the first frame in which the egg is seen knocking, when it has hardly left its rest
    // height.
    const float restY = Pos(*egg->content).y;
    app.Frames(12);
    EXPECT_NEAR(Pos(*egg->content).y, restY - 0.5f, 0.05f) << "down by half a unit";
    EXPECT_FALSE(egg->srCrackedTop->Object().IsActiveSelf());
    ASSERT_TRUE(app.FramesUntil([&] { return egg->srCrackedTop->Object().IsActiveSelf(); }, 1));
    // The whole egg gives way to the cracked halves in the same step, so both are never drawn
    // together.
    EXPECT_FALSE(egg->content->enabled);
    EXPECT_EQ(app.Playing("crack"), 1);
    // The egg opens at (3, 1), then leaves with its halves.
    std::vector<Vec2> openedAt;
    // Subscribed after the crack, so the flight to the ghost is already over and the one entry
    // expected is the departure. The position is noted inside the event because a frame later the
    // egg has moved on.
    egg->OnMoveStart += [&] { openedAt.push_back(Pos(*egg)); };
    ASSERT_TRUE(app.FramesUntil([&] { return dones == 1; }, 2));
    ASSERT_EQ(openedAt.size(), 1u);
    EXPECT_NEAR(openedAt[0].x, 3, Near);
    EXPECT_NEAR(openedAt[0].y, 1, Near);
    EXPECT_NEAR(Pos(*egg).x, -10, Near);
    // The half hangs on the moving egg, so it is measured from there. With the opening at x 3, a
    // half sent to x -2 of the world would lie 5 units left of the egg instead of 2.
    EXPECT_NEAR(egg->srCrackedTop->GetTransform().Position().x - Pos(*egg).x, -2, Near)
        << "two units left of the opening point, not of the world's middle";
    EXPECT_NEAR(egg->srCrackedBottom->GetTransform().Position().x - Pos(*egg).x, 2, Near);
    EXPECT_NEAR(egg->srCrackedTop->GetTransform().LocalRotation(), -30, Near);
    EXPECT_NEAR(egg->srCrackedBottom->GetTransform().LocalRotation(), 30, Near);
    EXPECT_NEAR(egg->pourTarget->LocalRotation(), 20, Near) << "the egg leaves without turning back";
}

TEST_F(Pouring, AnEggForcedDoneWhileKnockingNeverCracks) {
    auto* egg = At<KivFoodGamePourableEgg>("/Kitchen/Egg");
    egg->Pour();
    ASSERT_TRUE(app.FramesUntil([&] { return egg->IsKnocking(); }, 1));
    egg->ForceDone();
    EXPECT_FALSE(egg->IsKnocking());
    // Two seconds, longer than the knocking could take before a crack in the test above, so a
    // knock still running would have cracked the shell.
    app.Frames(120);
    EXPECT_FALSE(egg->srCrackedTop->Object().IsActiveSelf());
    EXPECT_TRUE(egg->content->enabled);
    EXPECT_EQ(app.Playing("crack"), 0);
}

TEST_F(Pouring, TheSchedulerBringsOneAtATimeReportsProgressAndIsDoneAfterTheLast) {
    auto* row = At<KivFoodGamePourableScheduler>("/Kitchen/Row");
    ASSERT_EQ(row->Pourables().size(), 3u) << "the inactive one included";
    for (auto* p : row->Pourables()) {
        EXPECT_FALSE(p->Object().IsActiveSelf());
        EXPECT_NEAR(Pos(*p).x, 12, Near) << "all wait at the start";
    }
    std::vector<float> progress;
    std::vector<std::string> ready;
    // Both listeners write to locals of this test, so no frame may be stepped after the test has
    // returned.
    row->Progress += [&](float f) { progress.push_back(f); };
    row->OnReady += [&](KivFoodGamePourableBase* p) {
        ready.push_back(p->id);
        // Checked inside the event, because what counts is the position at the moment of the
        // report.
        EXPECT_NEAR(Pos(*p).x, 8, Near) << "ready only once it has arrived";
    };
    // The one call to Next in this test. The second and third pourables come because the one
    // before them has finished.
    row->Next();
    EXPECT_TRUE(ready.empty());
    for (const char* id : {"one", "two", "three"}) {
        ASSERT_TRUE(app.FramesUntil([&] { return !ready.empty() && ready.back() == id; }, 1)) << id;
        // Kept before the pour: once this one is done the scheduler turns to the next, and Current
        // would then name a pourable that was never poured.
        KivFoodGamePourableBase* current = row->Current();
        current->Pour();
        ASSERT_TRUE(app.FramesUntil([&] { return current->IsDone.Value(); }, 4)) << id;
    }
    ASSERT_EQ(progress.size(), 3u);
    EXPECT_NEAR(progress[0], 1.f / 3, Near);
    EXPECT_NEAR(progress[1], 2.f / 3, Near);
    EXPECT_FLOAT_EQ(progress[2], 1);
    EXPECT_TRUE(row->IsDone.Value());
    app.Frames(60);
    EXPECT_EQ(ready.size(), 3u) << "no Next after the last";
}

// Two calls in a row on either scheduler must leave one message, so the report is tied to the
// scheduler and not to the call.
TEST_F(Pouring, NextPastTheLastOrOnAnEmptyGroupDoesNothingAndSaysSoOnce) {
    auto* empty = At<KivFoodGamePourableScheduler>("/Kitchen/Empty");
    empty->Next();
    empty->Next();
    app.Frames(30);
    EXPECT_EQ(app.Errors("pour scheduler /Kitchen/Empty: Next with no pourable left").size(), 1u);
    EXPECT_EQ(app.Errors("pour scheduler /Kitchen/Empty: its group holds no pourable").size(), 1u);

    auto* row = At<KivFoodGamePourableScheduler>("/Kitchen/Row");
    // None of these was ever brought in, yet finishing them all still makes the row done.
    for (auto* p : row->Pourables()) p->ForceDone();
    ASSERT_TRUE(row->IsDone.Value());
    row->Next();
    row->Next();
    EXPECT_EQ(app.Errors("pour scheduler /Kitchen/Row: Next with no pourable left").size(), 1u);
    // A refused Next must not bring back a pourable that has already been hidden.
    for (auto* p : row->Pourables()) EXPECT_FALSE(p->Object().IsActiveSelf());
}

TEST_F(Pouring, ABowlSaysTheMixIsDoneOnlyWhenEveryContentHasBeenStartedAndOneFinishes) {
    auto* bowl = At<KivFoodGameBowl>("/Kitchen/Bowl");
    int mixDone = 0;
    bowl->OnMixDone += [&] { ++mixDone; };
    EXPECT_FALSE(app.Object("/Kitchen/Bowl/A")->IsActiveSelf()) << "hidden at first";
    EXPECT_FALSE(bowl->ShowMix("c", 1)) << "no such content";
    EXPECT_TRUE(bowl->ShowMix(" A ", 1)) << "ids compare trimmed, in any case";
    // 30 of the 60 frames of a one-second fade give alpha 0.5; the 31 that follow carry it one
    // frame past the end.
    app.Frames(30);
    EXPECT_NEAR(Alpha("/Kitchen/Bowl/A"), 0.5f, 0.05f);
    app.Frames(31);
    EXPECT_FLOAT_EQ(Alpha("/Kitchen/Bowl/A"), 1);
    // The first content has finished, but the second was never started, so the mix is not done.
    EXPECT_EQ(mixDone, 0);
    EXPECT_FALSE(bowl->ShowMix("a", 1)) << "a content that has appeared";
    EXPECT_TRUE(bowl->ShowMix("b", 0.5f));
    app.Frames(31);
    EXPECT_EQ(mixDone, 1);
    // The second content stops at 0.8 where the first reached 1, so the end of a fade depends on
    // the content and is not fixed at opaque.
    EXPECT_FLOAT_EQ(Alpha("/Kitchen/Bowl/B"), 0.8f);
    EXPECT_TRUE(bowl->IsDone());
}

TEST_F(Pouring, ShowingAContentTwiceWhileItFadesRestartsItAndCountsItOnce) {
    auto* bowl = At<KivFoodGameBowl>("/Kitchen/Bowl");
    int mixDone = 0;
    bowl->OnMixDone += [&] { ++mixDone; };
    EXPECT_TRUE(bowl->ShowMix("a", 1));
    app.Frames(30);
    EXPECT_TRUE(bowl->ShowMix("a", 1));
    EXPECT_FLOAT_EQ(Alpha("/Kitchen/Bowl/A"), 0) << "the fade starts afresh";
    // A content is listed from its start on, not from its finish, which is why a repeated start
    // must not list it again.
    EXPECT_EQ(bowl->DoneContents().size(), 1u);
    EXPECT_FALSE(bowl->IsDone());
    app.Frames(70);
    EXPECT_EQ(mixDone, 0) << "b was never started";
}

// The check runs at each finish and asks whether all contents have been started. With fades of 1 s
// and 0.5 s, b finishes by frame 31 and a by frame 62, and both times the answer is yes, so a
// listener must cope with more than one call.
TEST_F(Pouring, BothContentsStartedBeforeEitherFinishedSayTheMixIsDoneAtEachFinish) {
    auto* bowl = At<KivFoodGameBowl>("/Kitchen/Bowl");
    int mixDone = 0;
    bowl->OnMixDone += [&] { ++mixDone; };
    bowl->ShowMix("a", 1);
    bowl->ShowMix("b", 0.5f);
    app.Frames(31);
    EXPECT_EQ(mixDone, 1);
    app.Frames(31);
    EXPECT_EQ(mixDone, 2);
}

TEST_F(Pouring, APourableWithoutItsGhostOrPoseSaysSoOnceAndCannotBeLifted) {
    EXPECT_EQ(app.Errors("pourable /Kitchen/Broken: no pouring pose (pourDestination)").size(), 1u);
    EXPECT_EQ(app.Errors("pourable /Kitchen/Broken: no place to go when poured (donePos)").size(), 1u);
    auto* broken = At("/Kitchen/Broken");
    // A drag that would carry the pourable two units to the right if it could be lifted; the
    // direct Pour afterwards tries the way round the finger.
    app.Press(app.ScreenPoint({-12, 6}));
    app.MoveTo(app.ScreenPoint({-10, 4}));
    app.Release(app.ScreenPoint({-10, 4}));
    broken->Pour();
    app.Frames(60);
    EXPECT_NEAR(Pos(*broken).x, -12, Near);
    EXPECT_FALSE(broken->HasPoured());
}

}  // namespace
