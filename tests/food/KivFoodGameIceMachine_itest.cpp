/*
 * Switches the ice machine on and off and checks the freeze by its timing: spins of about a
 * second, four in the first freeze and one in a later one. A freeze that runs to its end sets
 * IsDone and clears the frost, while switching off ends it early and leaves IsDone false. Frost is
 * counted in the particle pool, and time passes only through Seconds.
 */
#include <gtest/gtest.h>

#include "engine/ZParticleObject.h"
#include "engine/ZParticlePool.h"
#include "food/KivFoodGameIceMachine.h"
#include "food/support/FoodWorld.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/SceneObject.h"

namespace {

using Kiv::Food::KivFoodGameIceMachine;

struct IceMachine : ::testing::Test {
    void SetUp() override {
        ASSERT_TRUE(app.Load("IceMachine")) << app.world->LastLoadError();
        app.Frames(1);
        machine = app.Find<KivFoodGameIceMachine>();
    }
    int FrostShown() const {
        int shown = 0;
        for (auto* p : app.Find<Zorvel::TwoDee::ZParticlePool>()->Objects())
            if (p->ObjId() == "frost" && p->Particle()->Object().IsActiveSelf()) ++shown;
        return shown;
    }
    // Sixty frames make a second, and a part of a frame is dropped.
    void Seconds(float s) { app.Frames(static_cast<int>(s * 60)); }

    FoodTest::FoodWorld app;
    KivFoodGameIceMachine* machine = nullptr;
};

TEST_F(IceMachine, SwitchedOnItFreezesInFourSpinsAndStopsEverySpinsFrost) {
    machine->ToggleSwitch();
    EXPECT_TRUE(machine->IsOn.Value());
    EXPECT_TRUE(machine->srOn->Object().IsActiveSelf());
    EXPECT_FALSE(machine->srOff->Object().IsActiveSelf());
    EXPECT_TRUE(machine->srSwitch->flipX);
    // Four one-second spins end at 4 s, so the checks stand on either side of it, at 3.9 and 4.1.
    Seconds(3.9f);
    EXPECT_FALSE(machine->IsDone.Value());
    EXPECT_GE(FrostShown(), 2);
    EXPECT_NEAR(machine->srIce->color.a, 1, 1e-4);
    Seconds(0.2f);
    EXPECT_TRUE(machine->IsDone.Value());
    EXPECT_EQ(FrostShown(), 0);
    EXPECT_EQ(machine->SpinParticles(), 0u);
    EXPECT_FLOAT_EQ(machine->body->LocalRotation(), 0);
}

TEST_F(IceMachine, SwitchedOffMidFreezeItStopsAndIsNeverDone) {
    machine->ToggleSwitch();
    // Stops in the middle of the second spin. The five seconds that follow are longer than a full
    // freeze, so a spin left running would have set IsDone. The counter still reads 1, because a
    // freeze counts even if it is broken off.
    Seconds(1.5f);
    machine->ToggleSwitch();
    EXPECT_FALSE(machine->IsOn.Value());
    EXPECT_FALSE(machine->IsFreezing());
    EXPECT_EQ(FrostShown(), 0);
    Seconds(5);
    EXPECT_FALSE(machine->IsDone.Value());
    EXPECT_EQ(machine->FreezeCounter(), 1);
}

TEST_F(IceMachine, WithoutToggleOffTheSwitchStaysOnDuringTheFreeze) {
    machine->canToggleOff = false;
    machine->ToggleSwitch();
    Seconds(1);
    machine->ToggleSwitch();
    EXPECT_TRUE(machine->IsOn.Value());
    EXPECT_TRUE(machine->IsFreezing());
}

TEST_F(IceMachine, ASecondFreezeMakesASingleSpin) {
    machine->ToggleSwitch();
    // Lets the first freeze end, as only a later one is short: the callback is still due after 0.9
    // s and has come by 1.1 s.
    Seconds(4.2f);
    bool done = false;
    machine->Freeze([&] { done = true; });
    Seconds(0.9f);
    EXPECT_FALSE(done);
    Seconds(0.2f);
    EXPECT_TRUE(done);
}

TEST_F(IceMachine, ShowSlidesTheBodyToTheMiddle) {
    machine->Show(0.5f);
    // A tenth of a second longer than the slide, so the body has come to rest.
    Seconds(0.6f);
    EXPECT_NEAR(machine->body->Position().x, 0, 1e-4);
}

}  // namespace
