/*
 * Plays the fixture scene frame by frame to check the stove's switch, warm-up and steam, then the
 * peel's trip to the dough. Each test calls the objects directly, lets a counted number of frames
 * pass, and compares their state, the recorded heat pushes and world positions. The counts take a
 * frame as 1/60 s, so a changed duration in the scene or the components needs new counts here.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ZParticleObject.h"
#include "engine/ZParticlePool.h"
#include "food/KivFoodGameDoughPeel.h"
#include "food/KivFoodGameStove.h"
#include "food/support/FoodWorld.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/SceneObject.h"

namespace {

using Kiv::Food::KivFoodGameDoughPeel;
using Kiv::Food::KivFoodGameStove;
using Platform::Vec2;

constexpr float Near = 1e-3f;

struct StoveAndPeel : ::testing::Test {
    void SetUp() override {
        ASSERT_TRUE(app.Load("StoveAndPeel")) << app.world->LastLoadError();
        app.Frames(1);
        stove = app.Find<KivFoodGameStove>();
        peel = app.Find<KivFoodGameDoughPeel>();
        // Subscribing pushes nothing by itself: the first test still finds the list empty 30
        // frames after switching on. It holds only what the stove pushes later.
        stove->IsHeated.Subscribe([this](bool heated) { heats.push_back(heated); });
    }
    float Light() const { return stove->srLedOn->color.a; }
    std::string Knob() const { return stove->srSwitch->sprite->ResourcePath(); }
    // The copies of the effect that are shown now, with where they are.
    std::vector<Vec2> Shown(const std::string& id) const {
        std::vector<Vec2> at;
        for (auto* p : app.Find<Zorvel::TwoDee::ZParticlePool>()->Objects())
            if (p->ObjId() == id && p->Particle()->Object().IsActiveSelf()) at.push_back(p->Position().XY());
        return at;
    }
    Vec2 Pos(const std::string& path) const { return app.Object(path)->GetTransform().Position().XY(); }

    FoodTest::FoodWorld app;
    KivFoodGameStove* stove = nullptr;
    KivFoodGameDoughPeel* peel = nullptr;
    std::vector<bool> heats;
};

TEST_F(StoveAndPeel, SwitchingOnTurnsTheKnobFadesTheLightInAndHeatsUpAfterTheWarmUp) {
    stove->Switch(true);
    EXPECT_TRUE(stove->IsOn.Value());
    EXPECT_EQ(Knob(), "sauce/knobOn");
    EXPECT_EQ(Shown("sparkle"), std::vector<Vec2>{Vec2(-2.4f, -3.6f)}) << "at the knob";
    stove->Switch(true);
    app.Frames(1);
    EXPECT_EQ(app.Playing("switch"), 1) << "switching on a stove that is on does nothing";
    app.Frames(14);
    // 15 frames are 0.25 s. One frame changes the light by 1/30, about 0.033, so the tolerance
    // allows a shift of one frame.
    EXPECT_NEAR(Light(), 0.5f, 0.05f) << "half of the 0.5 s fade";
    app.Frames(15);
    EXPECT_FLOAT_EQ(Light(), 1);
    EXPECT_TRUE(heats.empty());
    EXPECT_TRUE(Shown("steam").empty());
    // 1 + 14 + 15 + 32 = 62 frames since switching on, two more than the 60 of the warm-up.
    app.Frames(32);
    EXPECT_EQ(heats, std::vector<bool>{true}) << "hot after one second";
    EXPECT_EQ(Shown("steam"), std::vector<Vec2>{Vec2(-6, 0)}) << "over the hob";
    EXPECT_FALSE(stove->IsWarmingUp());
}

TEST_F(StoveAndPeel, SwitchingOffDuringTheWarmUpDropsItAndSaysNotHotOnceMore) {
    stove->Switch(true);
    app.Frames(30);
    stove->Switch(false);
    EXPECT_EQ(heats, std::vector<bool>{false}) << "false is pushed again, and heard";
    EXPECT_EQ(Knob(), "sauce/knobOff");
    // Two seconds, twice the warm-up: a timer left running by the switch-off would have pushed
    // true by now.
    app.Frames(120);
    EXPECT_EQ(heats, std::vector<bool>{false}) << "the warm-up never completes";
    EXPECT_TRUE(Shown("steam").empty());
    EXPECT_FLOAT_EQ(Light(), 0);
    EXPECT_FALSE(stove->IsOn.Value());

    // Off when hot: the steam goes; a disabled stove keeps its state.
    stove->Switch(true);
    app.Frames(70);
    ASSERT_EQ(Shown("steam").size(), 1u);
    stove->Switch(false);
    EXPECT_TRUE(Shown("steam").empty());
    EXPECT_EQ(stove->HeatParticle(), nullptr);
    stove->SetDisabled(true).Switch(true);
    EXPECT_FALSE(stove->IsOn.Value());
    // The ignored Switch(true) left the stove off, so the toggle turns it on.
    stove->SetDisabled(false).ToggleSwitch();
    EXPECT_TRUE(stove->IsOn.Value());
}

TEST_F(StoveAndPeel, AHeatedStoveThatMovesCarriesItsSteamAlongStepByStep) {
    stove->SwitchOn();
    app.Frames(62);
    ASSERT_TRUE(stove->IsHeated.Value());
    stove->Move(Vec2(-2, 2));
    for (int i = 0; i < 40; ++i) {
        app.Frames(1);
        // Checked before front(), which is undefined on an empty vector.
        ASSERT_EQ(Shown("steam").size(), 1u);
        Vec2 steam = Shown("steam").front(), hob = Pos("/Kitchen/Stove/Pan");
        EXPECT_NEAR(steam.x, hob.x, Near) << "frame " << i;
        EXPECT_NEAR(steam.y, hob.y, Near) << "frame " << i;
    }
    // Shows that the stove really travelled; if both had stood still, the loop above would pass
    // too.
    EXPECT_NEAR(Pos("/Kitchen/Stove/Pan").x, -2, Near);
}

TEST_F(StoveAndPeel, ThePeelFollowsAMovingDoughTakesItAlongAndIgnoresASecondPaddle) {
    Platform::SceneObject* dough = app.Object("/Kitchen/Dough");
    std::vector<std::string> calls;
    peel->Paddle([&calls] { calls.push_back("first"); });
    app.Frames(20);
    EXPECT_TRUE(peel->IsPaddling());
    peel->Paddle([&calls] { calls.push_back("second"); });
    // The dough is moved away while the peel comes: the peel follows it.
    dough->GetTransform().SetPosition({-2, 5, 0});
    app.Frames(30);
    Vec2 halfway = Pos("/Kitchen/Peel");
    // The trip takes 60 frames from x = 8, and 20 + 30 have passed. The elapsed share applies to
    // the whole way from the start to the dough's present place: 8 - 10 * 50 / 60 is about -0.33.
    // One frame is worth about 0.17, within the tolerance.
    EXPECT_NEAR(halfway.x, 8 + (-2 - 8) * 50.f / 60, 0.2f);
    app.Frames(15);
    EXPECT_EQ(calls, std::vector<std::string>{"first"});
    EXPECT_FALSE(peel->IsPaddling());
    EXPECT_EQ(app.Playing("whoosh"), 1);
    ASSERT_EQ(dough->Parent(), &peel->Object()) << "the dough rides on the peel";
    // The dough's path changes with its parent, so lookups from here on go through the peel.
    Vec2 taken = Pos("/Kitchen/Peel/Dough");
    EXPECT_NEAR(taken.x, -2, Near) << "the dough stays where it was taken";
    EXPECT_NEAR(taken.y, 5, Near);
    EXPECT_NEAR(Pos("/Kitchen/Peel").x, -2, Near);
    EXPECT_TRUE(peel->IsPulsing());
    app.Frames(20);
    peel->Move(Vec2(0, 0));
    app.Frames(40);
    Vec2 carried = Pos("/Kitchen/Peel/Dough");
    EXPECT_NEAR(carried.x, 0, Near);
    EXPECT_NEAR(carried.y, 0, Near);
}

}  // namespace
