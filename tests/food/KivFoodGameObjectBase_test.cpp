/*
 * Advances a single kitchen object by hand and checks its four tween slots: move, lerp, pulse and
 * shake. Starting a tween replaces the one in the same slot, whose end callbacks then never run,
 * while the other slots carry on. Handlers and callbacks write to one list together with the
 * object's position, so a test can tell whether a callback came before or after the step it
 * belongs to. Nothing moves unless UpdateGameObject is called, directly or through Run, so the
 * test chooses the exact moment it looks at.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <utility>

#include "food/KivFoodGameController.h"
#include "food/KivFoodGameObjectBase.h"
#include "platform/support/TestWorld.h"

namespace {

using Kiv::Food::KivFoodGameObjectBase;
using MoveData = KivFoodGameObjectBase::MoveData;
using Platform::Vec2;
using Lines = std::vector<std::string>;

constexpr float Dt = 1.f / 60;

// Two decimals hide rounding errors, so positions can be compared as text.
std::string At(Vec2 p) {
    char text[48];
    std::snprintf(text, sizeof text, "%.2f,%.2f", p.x, p.y);
    return text;
}

// One kitchen object at the origin, initialised by a controller that was never started, and advanced by
// hand as the controller would.
class ObjectBaseTest : public ::testing::Test {
protected:
    ObjectBaseTest()
        : gc(world->CreateObject("Game").AddComponent<Kiv::Food::KivFoodGameController>()),
          object(world->CreateObject("Pan").AddComponent<KivFoodGameObjectBase>()) {
        // Also takes the present position as home; a test that wants another home moves the object
        // and calls this again.
        object.InitGameObject(gc);
        object.OnMoveStart += [this] { seen.push_back("move start"); };
        object.OnMoving += [this] { seen.push_back("moving " + At(Pos())); };
        object.OnMoveEnd += [this] { seen.push_back("move end " + At(Pos())); };
    }
    Vec2 Pos() const { return object.GetTransform().Position().XY(); }
    Vec2 Scale() const { return object.GetTransform().LocalScale().XY(); }
    // The small margin keeps rounding in the sum from adding a step: half a second gives 30 steps
    // and not 31.
    void Run(float seconds) {
        for (float t = 0; t < seconds - 1e-4f; t += Dt) object.UpdateGameObject(Dt);
    }
    Lines Take() { return std::exchange(seen, {}); }

    TestSupport::TestWorld world;
    Kiv::Food::KivFoodGameController& gc;
    KivFoodGameObjectBase& object;
    Lines seen;
};

TEST_F(ObjectBaseTest, ADefaultMoveArcsUpThroughItsControlPointAndEndsExactlyAtTheTargetBeforeOnMoveEnd) {
    MoveData data;
    data.OnProgress = [this](float t) {
        seen.push_back("progress " + std::to_string(t).substr(0, 4) + " at " + At(Pos()));
    };
    data.OnDone = [this] { seen.push_back("done " + At(Pos())); };
    object.Move(Vec2{10, 0}, data);
    EXPECT_EQ(Take(), Lines{"move start"});
    // Half of the default 0.5 s. With start (0, 0), control (2, 2) and end (10, 0) weighted 0.25,
    // 0.5 and 0.25, x is 1 + 2.5 = 3.5 and y is 1.
    object.UpdateGameObject(0.25f);
    EXPECT_EQ(Take(), (Lines{"progress 0.50 at 0.00,0.00", "moving 3.50,1.00"}))
        << "OnProgress, then the step to B(0.5) with the control point (2, 2), then OnMoving";
    EXPECT_TRUE(object.IsMoving());
    // Goes 0.01 s past the end. Progress is held at 1.00 and reported while the object is still at
    // 3.50,1.00, so code in OnProgress sees the position before the step; OnDone and OnMoveEnd see
    // the target.
    object.UpdateGameObject(0.26f);
    EXPECT_EQ(Take(), (Lines{"progress 1.00 at 3.50,1.00", "moving 10.00,0.00", "done 10.00,0.00",
                             "move end 10.00,0.00"}));
    EXPECT_FALSE(object.IsMoving());
    object.UpdateGameObject(0.5f);
    EXPECT_EQ(Take(), Lines{}) << "a finished move does nothing more";
}

TEST_F(ObjectBaseTest, ADelayedMoveStartsAtOnceButLeavesTheObjectInPlaceForTheDelay) {
    // Replaced before any update, so it leaves only its "move start", which is sent by the call
    // itself and does not wait for a delay.
    object.Move(Vec2{4, 4}, MoveData(0.5f));
    MoveData data(0.5f);
    data.Delay = 1;
    object.Move(Vec2{0, -6}, data);
    EXPECT_EQ(Take(), (Lines{"move start", "move start"}));
    Run(0.98f);
    EXPECT_EQ(At(Pos()), "0.00,0.00") << "the first move was replaced before it took a step";
    EXPECT_EQ(Take(), Lines{});
    // Brings the time to 1.58 s, past the delay of 1 s and the 0.5 s of the move.
    Run(0.6f);
    EXPECT_EQ(At(Pos()), "0.00,-6.00");
}

TEST_F(ObjectBaseTest, AReplacedMoveNeverEndsAndTheNewOneStartsWhereTheObjectIs) {
    int firstDone = 0;
    object.Move(Vec2{10, 0}, [&] { ++firstDone; });
    Run(0.25f);
    Vec2 midway = Pos();
    Take();
    MoveData second(0.5f, [this] { seen.push_back("second done"); });
    second.ControlPoint = {0, 0};
    second.OnProgress = [this, midway](float t) {
        if (t == 0) seen.push_back("from " + At(Pos()) + " was " + At(midway));
    };
    object.Move(Vec2{0, 5}, second);
    // The first move had 0.25 s left, so its callback would have come within this second had it
    // still been running.
    Run(1);
    EXPECT_EQ(firstDone, 0);
    EXPECT_EQ(std::count(seen.begin(), seen.end(), "move end 0.00,5.00"), 1);
    EXPECT_EQ(std::count(seen.begin(), seen.end(), "second done"), 1);
    EXPECT_EQ(At(Pos()), "0.00,5.00");
}

TEST_F(ObjectBaseTest, MovesHomeKeepTheSceneHomeAndMoveToInitPosJumpsToTheOffsetFirst) {
    object.GetTransform().SetPosition({3, 2, 5});
    // Makes 3,2 the home position. The moves that follow do not change it, which is why
    // MoveBackToInitPos can find it again.
    object.InitGameObject(gc);
    EXPECT_EQ(At(object.InitPos()), "3.00,2.00");
    // MoveX and MoveY change one coordinate and keep the other: 3,2 becomes -1,2 and then -1,7.
    // The runs of 0.6 s outlast the default move of 0.5 s.
    object.MoveX(-1);
    Run(0.6f);
    EXPECT_EQ(At(Pos()), "-1.00,2.00");
    object.MoveY(7);
    Run(0.6f);
    EXPECT_EQ(At(Pos()), "-1.00,7.00");
    bool home = false;
    object.MoveBackToInitPos([&] { home = true; });
    Run(0.6f);
    EXPECT_TRUE(home);
    EXPECT_EQ(At(Pos()), "3.00,2.00");
    EXPECT_EQ(object.GetTransform().Position().z, 5) << "moves keep z";

    // The offset counts from home and not from the present place: (3, 2) plus (0, -10) is 3,-8.
    object.MoveToInitPos({0, -10}, MoveData());
    EXPECT_EQ(At(Pos()), "3.00,-8.00") << "ten units below home at once";
    Run(0.6f);
    EXPECT_EQ(At(Pos()), "3.00,2.00");
}

TEST_F(ObjectBaseTest, APulseSwellsAboutTheScaleTheObjectHadAndEndsThereOnce) {
    struct Case {
        Vec2 scale;
        int count;
    };
    for (const Case& c : {Case{{1, 1}, 2}, Case{{0.4f, 0.5f}, 1}, Case{{2, 2}, 1}}) {
        // Set before Pulse, which takes the scale it finds as the rest to swell from and return
        // to.
        object.GetTransform().SetLocalScale({c.scale, 1});
        int done = 0;
        float peak = 0;
        object.Pulse(c.count, [&] { ++done; });
        int frames = 0;
        // The limit of 100 steps, one second, keeps a pulse that never ends from hanging the test.
        while (object.IsPulsing() && frames < 100) {
            object.UpdateGameObject(0.01f);
            peak = std::max(peak, Scale().x / c.scale.x);
            ++frames;
        }
        EXPECT_EQ(done, 1) << "scale " << At(c.scale);
        EXPECT_NEAR(peak, 1.05f, 1e-3f) << "a twentieth above the rest scale " << At(c.scale);
        EXPECT_EQ(At(Scale()), At(c.scale)) << "back at rest";
        // Up 0.09 s and down 0.05 s per pulse; each step's end is seen a frame or two late.
        EXPECT_GE(frames * 0.01f, c.count * 0.14f) << "scale " << At(c.scale);
        // Allows four late steps per pulse. Two pulses must take between 0.28 s and about 0.36 s,
        // one between 0.14 s and about 0.18 s.
        EXPECT_LE(frames * 0.01f, c.count * 0.14f + c.count * 4 * 0.01f + 0.001f) << "scale " << At(c.scale);
    }
}

TEST_F(ObjectBaseTest, APulseStartedDuringAPulseReturnsToTheSameRestAndTheFirstNeverEnds) {
    object.GetTransform().SetLocalScale({2, 2, 1});
    int firstDone = 0, secondDone = 0;
    object.Pulse(1, [&] { ++firstDone; });
    // The object is now part of the way up and larger than 2. A second pulse that took this scale
    // as its rest would leave the object bigger after every interruption.
    object.UpdateGameObject(0.05f);
    object.Pulse(1, [&] { ++secondDone; });
    Run(0.5f);
    EXPECT_EQ(firstDone, 0);
    EXPECT_EQ(secondDone, 1);
    EXPECT_EQ(At(Scale()), "2.00,2.00");
}

TEST_F(ObjectBaseTest, LerpReportsItsValuesCallsOnStartAfterTheDelayAndOnDoneBeforeTheExactEndValue) {
    object.Lerp(
        0, 1, Zorvel::Tween::Timing(0.5f, 0.25f),
        [this](float v) { seen.push_back("v " + std::to_string(v).substr(0, 4)); },
        [this] { seen.push_back("done"); }, [this] { seen.push_back("start"); });
    // Still within the delay of 0.25 s, so not even OnStart has been called.
    object.UpdateGameObject(0.2f);
    EXPECT_EQ(Take(), Lines{});
    for (int i = 0; i < 10 && object.IsLerping(); ++i) object.UpdateGameObject(0.1f);
    Lines lines = Take();
    ASSERT_GE(lines.size(), 3u);
    EXPECT_EQ(lines.front(), "start");
    EXPECT_EQ(lines[lines.size() - 2], "done");
    // The end value arrives after OnDone, so code in OnDone cannot count on the last value having
    // been applied.
    EXPECT_EQ(lines.back(), "v 1.00");
    EXPECT_FALSE(object.IsLerping()) << "the slot is free once the tween has ended";

    int replacedDone = 0;
    object.Lerp(0, 1, Zorvel::Tween::Timing(0.5f), nullptr, [&] { ++replacedDone; });
    object.UpdateGameObject(0.1f);
    // Takes the slot 0.1 s into the tween before it. A null value callback is accepted: the tween
    // simply reports nothing.
    object.Lerp(5, 6, Zorvel::Tween::Timing(0.2f), nullptr);
    Run(1);
    EXPECT_EQ(replacedDone, 0) << "a replaced tween never ends";
}

TEST_F(ObjectBaseTest, TheFourSlotsRunTogetherAndAReplacedShakeNeverEnds) {
    int shakes = 0, moved = 0, lerped = 0, pulsed = 0;
    Zorvel::Tween::ZTweenFactory::ShakeRotateOptions options;
    options.Rotation = 8;
    object.ShakeRotate(options, [&] { ++shakes; });
    object.UpdateGameObject(0.05f);
    // Adds 10 where the first shake adds 1, so the total tells which ended: 10 is the second
    // alone, 1 the first alone and 11 both.
    object.ShakeRotate(options, [&] { shakes += 10; });
    object.Move(Vec2{2, 0}, [&] { ++moved; });
    object.Lerp(0, 1, Zorvel::Tween::Timing(0.3f), nullptr, [&] { ++lerped; });
    object.Pulse(1, [&] { ++pulsed; });
    float maxRotation = 0;
    // Sixty steps make one second, enough for the shake, move, lerp and pulse to end side by side.
    for (int i = 0; i < 60; ++i) {
        object.UpdateGameObject(Dt);
        maxRotation = std::max(maxRotation, object.GetTransform().LocalRotation());
    }
    EXPECT_EQ(shakes, 10) << "only the second shake ended";
    EXPECT_NEAR(maxRotation, 8, 0.5f);
    EXPECT_EQ(object.GetTransform().LocalRotation(), 0);
    // One end for each of the three other slots.
    EXPECT_EQ(moved + lerped + pulsed, 3);
}

TEST_F(ObjectBaseTest, AMoveThatPulsesOnItsEndStartsThePulseBeforeItsOnDone) {
    MoveData data(0.2f);
    data.ShouldPulseOnEnd = true;
    bool pulsingAtDone = false;
    // Looked at inside the callback, because a pulse lasts only about 0.14 s and might be over by
    // the time a later check ran.
    data.OnDone = [&] { pulsingAtDone = object.IsPulsing(); };
    object.Move(Vec2{1, 1}, data);
    Run(0.3f);
    EXPECT_TRUE(pulsingAtDone);
}

TEST_F(ObjectBaseTest, AMoveStartedFromOnDoneIsNotEndedByTheMoveThatStartedIt) {
    object.Move(Vec2{1, 0}, [this] { object.Move(Vec2{2, 0}); });
    // The first move ends after 0.5 s and its OnDone fills the slot again, so at 0.6 s the second
    // is under way. The first must then leave out its own OnMoveEnd, or listeners would take the
    // running move for finished.
    Run(0.6f);
    EXPECT_EQ(std::count(seen.begin(), seen.end(), "move end 1.00,0.00"), 0)
        << "the first move's end became the second's start";
    EXPECT_TRUE(object.IsMoving());
    // At 1.2 s the second move, due to end at about 1 s, is over and sends the one OnMoveEnd of
    // the pair.
    Run(0.6f);
    EXPECT_EQ(std::count(seen.begin(), seen.end(), "move end 2.00,0.00"), 1);
}

}  // namespace
