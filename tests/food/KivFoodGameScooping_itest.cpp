/*
 * Lets a ladle go again and again so that it scoops from a pot and pours onto a plate by turns,
 * and follows the pot, the ladle and the plate through it. Whether a release scoops or pours
 * depends on whether the ladle is filled. A test begins with Open, which selects the food before
 * loading the scene.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/ZEngine.h"
#include "food/KivFoodGameLaddle.h"
#include "food/KivFoodGameScoopTarget.h"
#include "food/KivFoodGameScoopable.h"
#include "food/KivFoodSystem.h"
#include "food/support/FoodWorld.h"
#include "platform/core/Log.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/SceneObject.h"

namespace {

using Kiv::Food::KivFoodGameLaddle;
using Platform::Vec2;

struct Scooping : ::testing::Test {
    // The ladle pointer is null until this has run. There is no SetUp, because the food must be
    // known before the load and differs between tests.
    void Open(const std::string& food) {
        Zorvel::Core::ZEngine::Instance()->GetSystem<Kiv::Food::KivFoodSystem>(false)->SetSelectedFood(food);
        ASSERT_TRUE(app.Load("Ladle")) << app.world->LastLoadError();
        app.Frames(2);
        ladle = app.Find<KivFoodGameLaddle>();
    }
    // Presses the ladle and lets it go where it is, then waits until it may be dragged again.
    bool LetGo() {
        Vec2 at = app.ScreenPoint(ladle->GetTransform().Position().XY());
        app.Press(at);
        app.Frames(1);
        app.Release(at);
        app.Frames(1);
        // A ladle that has finished stays disabled, so waiting for it to be enabled alone would
        // time out after the last pour.
        return app.FramesUntil([&] { return !ladle->Disabled() || ladle->IsDone.Value(); }, 3);
    }
    std::string PlateShows() const {
        auto& sprite = ladle->scoopTarget->sr->sprite;
        return sprite ? sprite->ResourcePath() : "";
    }

    FoodTest::FoodWorld app;
    KivFoodGameLaddle* ladle = nullptr;
};

TEST_F(Scooping, ThreeScoopsAndPoursFillThePlateAndEndTheLadle) {
    Open("soup");
    for (int pour = 1; pour <= 3; ++pour) {
        // The first release of a round scoops and the second pours, so the scoop count equals the
        // round before the plate shows its next stage.
        ASSERT_TRUE(LetGo());
        EXPECT_TRUE(ladle->IsFilled.Value()) << "scoop " << pour;
        EXPECT_EQ(ladle->ScoopCount.Value(), pour);
        EXPECT_NEAR(ladle->srSauce->color.a, 1, 1e-4);
        EXPECT_TRUE(ladle->scoopable->srBaseSauce->Object().IsActiveSelf());
        ASSERT_TRUE(LetGo());
        EXPECT_FALSE(ladle->IsFilled.Value());
        EXPECT_EQ(PlateShows(), "kitchentest/plate/soup/_" + std::to_string(pour));
    }
    EXPECT_TRUE(ladle->IsDone.Value());
    EXPECT_TRUE(ladle->scoopTarget->IsDone.Value());
    EXPECT_TRUE(ladle->scoopable->IsDone.Value());
    EXPECT_TRUE(ladle->Disabled());
    EXPECT_EQ(app.Playing("done"), 1);
}

TEST_F(Scooping, AnEmptyPotStillFillsTheLadleButNoLongerChanges) {
    Open("soup");
    // The first round uses up the pot's single step. The values noted after it must survive the
    // next scoop, which still fills the ladle and is counted.
    ladle->scoopable->maxSteps = 1;
    ASSERT_TRUE(LetGo());
    ASSERT_TRUE(LetGo());
    auto* food = ladle->scoopable->srTarget;
    const float scale = food->GetTransform().LocalScale().x, alpha = food->color.a;
    ASSERT_TRUE(LetGo());
    EXPECT_TRUE(ladle->IsFilled.Value());
    EXPECT_EQ(ladle->ScoopCount.Value(), 2);
    EXPECT_FLOAT_EQ(food->GetTransform().LocalScale().x, scale);
    EXPECT_FLOAT_EQ(food->color.a, alpha);
}

TEST_F(Scooping, ForceDoneShowsThePlateFullAndStopsAScoopUnderWay) {
    Open("soup");
    Vec2 at = app.ScreenPoint(ladle->GetTransform().Position().XY());
    app.Press(at);
    app.Frames(1);
    app.Release(at);
    app.Frames(20);  // on its way to the pot
    ladle->ForceDone();
    app.Frames(120);
    EXPECT_EQ(PlateShows(), "kitchentest/plate/soup/_3");
    EXPECT_TRUE(ladle->scoopable->IsDone.Value());
    EXPECT_FALSE(ladle->IsFilled.Value());
    // The scoop was cut off on its way, so it neither counts nor splashes, even though the plate
    // is shown full.
    EXPECT_EQ(ladle->ScoopCount.Value(), 0);
    EXPECT_FALSE(ladle->IsDipping());
    EXPECT_EQ(app.Playing("splash"), 0);
    EXPECT_TRUE(ladle->Disabled());
}

TEST_F(Scooping, MissingStagesAreSaidOnceAndTheLadleStaysStill) {
    // The load is expected to log errors here; clearing first makes the counts below belong to
    // this load.
    Platform::Log::SetQuiet(true);
    Platform::Log::ClearMessages();
    Open("stew");
    EXPECT_EQ(app.Errors("kitchentest/plate/stew/_1").size(), 1u);
    EXPECT_EQ(app.Errors("/Kitchen/Pot").size(), 1u);
    EXPECT_TRUE(ladle->Disabled());
    Platform::Log::SetQuiet(false);
}

}  // namespace
