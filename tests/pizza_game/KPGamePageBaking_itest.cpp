#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <string>
#include <vector>

#include "audio/ZSfxManager.h"
#include "engine/ZParticleObject.h"
#include "engine/ZParticlePool.h"
#include "food/KivFoodGameBiteable.h"
#include "food/KivFoodSystem.h"
#include "input/KivBtnBase.h"
#include "pizza/KPGameController.h"
#include "pizza/KPGamePageBaking.h"
#include "pizza/KPGamePizza.h"
#include "pizza/KPMoreGames.h"
#include "pizza_game/support/MenuWorld.h"
#include "platform/scene/SceneObject.h"
#include "ui/KivHudTutorFinger.h"

namespace {

using Kiv::Pizza::KPGamePageBaking;
using Platform::Vec2;
using Stage = KPGamePageBaking::Stage;

constexpr float Dt = 1.f / 60;

struct Baking : ::testing::Test {
    void SetUp() override {
        ASSERT_TRUE(app.Load("GameBaking")) << app.world->LastLoadError();
        gc = app.world->FindComponent<Kiv::Pizza::KPGameController>(true);
        page = app.world->FindComponent<KPGamePageBaking>(true);
        ASSERT_TRUE(gc && page);
        pizza = page->pizza;
        gc->SelectShape("circle");
        gc->SelectSauceIngred("tomato");
    }
    // Frames until the page reaches the stage; the game time it took.
    float Until(Stage stage, float limit = 20) {
        float t = 0;
        while (page->CurStage() != stage && t < limit) {
            app.Frames(1, Dt);
            t += Dt;
        }
        return t;
    }
    void ToTheEnd() {
        app.Frames(1, Dt);
        ASSERT_LT(Until(Stage::End), 20);
    }
    bool EffectPlays(const std::string& id) const {
        for (auto* effect : gc->ParticlePool()->Objects())
            if (effect->ObjId() == id && effect->IsPlaying()) return true;
        return false;
    }
    int Playing(const std::string& clip) const { return app.Playing(clip); }
    bool Shown(const Platform::Component* c) const { return c->Object().IsActiveInHierarchy(); }
    bool FingerShown() const { return Shown(gc->tutorFinger); }
    void TapPizza(Vec2 offset) {
        auto* camera = gc->renderCamera;
        Platform::Vec3 screen =
            camera->WorldToScreenPoint(Platform::Vec3(pizza->GetTransform().Position().XY() + offset, 0));
        app.Press({screen.x, screen.y});
        app.Release({screen.x, screen.y});
    }

    MenuTest::MenuWorld app;
    Kiv::Pizza::KPGameController* gc = nullptr;
    KPGamePageBaking* page = nullptr;
    Kiv::Pizza::KPGamePizza* pizza = nullptr;
};

TEST_F(Baking, ThePageTakesThePizzaToTheMiddleAndThePeelFetchesIt) {
    app.Frames(1, Dt);
    EXPECT_EQ(pizza->GetTransform().Parent(), &page->GetTransform());
    EXPECT_LT(Vec2::Distance(pizza->GetTransform().Position().XY(), {0, 0}), 1e-3f);
    EXPECT_TRUE(page->paddle->IsPaddling());
    EXPECT_TRUE(Shown(pizza)) << "the pizza shows on the page, whatever page it came from";
    EXPECT_TRUE(Shown(gc->btnBack)) << "the home button shows while baking";
    Until(Stage::OvenIn);
    EXPECT_EQ(pizza->GetTransform().Parent(), &page->paddle->GetTransform());
    EXPECT_LT(Vec2::Distance(pizza->GetTransform().Position().XY(), {0, 0}), 1e-3f);
    EXPECT_LT(Vec2::Distance(page->paddle->GetTransform().Position().XY(), {0, 0}), 1e-3f);
}

// With the defaults: peel 2 s, oven in 2 s, peel up 1 s, bake 5 s, oven out 2 s, peel down 1 s, the pizza
// to the front 0.5 s. Each step starts in the frame after the one before has run out, so a step may start
// a frame late for each step before it.
TEST_F(Baking, EachStepOfTheBakeStartsOnTimeAndTheEndComesThirteenAndAHalfSecondsAfterThePageShows) {
    const std::vector<std::pair<Stage, float>> steps{
        {Stage::OvenIn, 2},   {Stage::PeelIn, 4},   {Stage::Baking, 5}, {Stage::OvenOut, 10},
        {Stage::PeelOut, 12}, {Stage::Serving, 13}, {Stage::End, 13.5f}};
    app.Frames(1, Dt);  // the page shows before the first frame's updates
    EXPECT_EQ(page->CurStage(), Stage::Paddling) << "the bake starts as the page shows";
    float t = Dt;
    int late = 1;
    for (const auto& [stage, at] : steps) {
        t += Until(stage);
        EXPECT_NEAR(t, at, late * Dt + 1e-4f) << "step " << static_cast<int>(stage);
        ++late;
    }
    EXPECT_TRUE(gc->IsGameOver.Value());
}

TEST_F(Baking, InTheOvenThePizzaBakesWithSmokeAndTheOvenSoundAndComesOutWithTheBell) {
    app.Frames(1, Dt);
    Until(Stage::PeelIn);
    EXPECT_NEAR(page->bgGroup->Position().y, -25, 1e-4f) << "the oven is in view";
    EXPECT_NEAR(page->bgGroup->Position().x, 0, 1e-4f);
    EXPECT_FALSE(pizza->srMeltedCheese->Object().IsActiveInHierarchy());
    Until(Stage::Baking);
    EXPECT_LT(Vec2::Distance(pizza->GetTransform().Position().XY(), {0, 7.5f}), 1e-3f)
        << "the pizza is in the oven";
    EXPECT_TRUE(EffectPlays("smoke"));
    EXPECT_EQ(Playing("ovenstart"), 1);
    EXPECT_EQ(pizza->srSauce->color, gc->SelectedSauceColor.Value())
        << "the sauce area takes the sauce colour";
    EXPECT_TRUE(pizza->srMeltedCheese->Object().IsActiveInHierarchy());
    ASSERT_TRUE(pizza->srMeltedCheese->sprite);
    EXPECT_EQ(pizza->srMeltedCheese->sprite->ResourcePath(), "shapes/circle_cheese");
    EXPECT_EQ(Playing("ovending"), 0);
    Until(Stage::OvenOut);
    EXPECT_EQ(Playing("ovending"), 1);
    Until(Stage::Serving);
    EXPECT_NEAR(page->bgGroup->Position().y, 0, 1e-4f);
    EXPECT_LT(Vec2::Distance(page->paddle->GetTransform().Position().XY(), {0, 0}), 1e-3f)
        << "the peel is back";
    Until(Stage::End);
    EXPECT_LT(Vec2::Distance(pizza->GetTransform().Position().XY(), {0, -1}), 1e-3f) << "served in front";
}

// What each part of the end has done when the game is reported over, and when the pizza becomes biteable.
TEST_F(Baking, TheEndComesInItsListedOrder) {
    struct Seen {
        bool fingerGliding, gameOver, rateUsMoving, endSound, biteable, confetti, moreGames, home, replay;
    };
    auto look = [this] {
        return Seen{gc->tutorFinger->IsGliding(),       gc->IsGameOver.Value(),
                    page->btnRateUs->IsMoving(),        Playing("cheer") == 1,
                    pizza->biteable->IsEnabled.Value(), EffectPlays("confetti"),
                    Shown(page->btnMoreGames),          page->btnHome->IsMoving(),
                    page->btnReplay->IsMoving()};
    };
    std::vector<Seen> seen;
    gc->IsGameOver.Subscribe([&](bool over) {
        if (over) seen.push_back(look());
    });
    pizza->biteable->IsEnabled.Subscribe([&](bool on) {
        if (on) seen.push_back(look());
    });
    ToTheEnd();
    seen.push_back(look());
    ASSERT_EQ(seen.size(), 3u);
    // At the end's report: the finger is on its way, nothing else has happened.
    EXPECT_TRUE(seen[0].fingerGliding);
    EXPECT_TRUE(seen[0].gameOver);
    EXPECT_FALSE(seen[0].rateUsMoving || seen[0].endSound || seen[0].biteable || seen[0].confetti ||
                 seen[0].moreGames || seen[0].home || seen[0].replay);
    // The pizza biteable: rate-us is on its way and the end sounds, no confetti yet, nor the rest.
    EXPECT_TRUE(seen[1].rateUsMoving && seen[1].endSound && seen[1].biteable);
    EXPECT_FALSE(seen[1].confetti || seen[1].moreGames || seen[1].home || seen[1].replay);
    // The frame of the end: all of it.
    EXPECT_TRUE(seen[2].confetti && seen[2].moreGames && seen[2].home && seen[2].replay);
    EXPECT_FALSE(Shown(gc->btnBack)) << "the game's own home button goes with the end";
}

TEST_F(Baking, OnceInPlaceRateUsShakesAndTheFingerPulsesOnThePizza) {
    ToTheEnd();
    app.Frames(60, Dt);
    EXPECT_FALSE(page->btnRateUs->IsMoving());
    EXPECT_TRUE(page->btnRateUs->IsShaking() || page->btnRateUs->IsWaiting());
    app.Frames(90, Dt);
    EXPECT_TRUE(FingerShown());
    EXPECT_LT(Vec2::Distance(gc->tutorFinger->GetTransform().Position().XY(), {0, -1}), 1e-3f);
    EXPECT_TRUE(gc->tutorFinger->IsPulsing());
    EXPECT_FALSE(page->btnMoreGames->IsMoving());
}

TEST_F(Baking, TheFirstBiteHidesTheFingerAndLaterBitesDoNotShowItAgain) {
    ToTheEnd();
    app.Frames(150, Dt);  // the finger glides and pulses
    ASSERT_TRUE(FingerShown());
    TapPizza({-1.5f, 1});
    ASSERT_EQ(pizza->biteable->BiteObjects().size(), 1u);
    EXPECT_FALSE(FingerShown());
    app.Frames(180, Dt);
    EXPECT_FALSE(FingerShown()) << "no pulse brings it back";
    TapPizza({1.5f, 1});
    TapPizza({0, -2});
    EXPECT_EQ(pizza->biteable->BiteObjects().size(), 3u);
    app.Frames(180, Dt);
    EXPECT_FALSE(FingerShown());
}

// A bite in the first moment of the end, while the finger is still on its way: it never arrives.
TEST_F(Baking, ABiteDuringTheFingersGlideStopsItForGood) {
    ToTheEnd();
    app.Frames(2, Dt);
    TapPizza({0, 2});
    app.Frames(240, Dt);
    EXPECT_FALSE(FingerShown());
    EXPECT_FALSE(gc->tutorFinger->IsPulsing());
}

// The game's own home button, shown during the bake, tapped a moment before the bell and a moment before
// the end: the game is left at once, the oven falls silent and nothing more of the bake happens while the
// loader covers the game.
TEST_F(Baking, HomeDuringTheBakeLeavesAtOnceAndTheBakeGoesNoFurther) {
    struct Case {
        Stage stage;
        float after;
    };
    for (const Case& c : {Case{Stage::Baking, 4.8f}, Case{Stage::Serving, 0.3f}}) {
        SetUp();
        app.Frames(1, Dt);
        Until(c.stage);
        app.Frames(static_cast<int>(c.after / Dt), Dt);
        ASSERT_EQ(page->CurStage(), c.stage);
        std::vector<std::string> leaving;
        gc->OnChangeScene += [&](const std::string& scene) { leaving.push_back(scene); };
        app.Tap(gc->btnBack->Object());
        EXPECT_EQ(leaving, std::vector<std::string>{"Menu"});
        EXPECT_EQ(page->CurStage(), Stage::Left);
        EXPECT_EQ(Playing("ovenstart"), 0) << "the oven falls silent";
        bool rang = false, ended = false;
        for (int frame = 0; frame < 600 && app.world->ActiveSceneName() == "GameBaking"; ++frame) {
            rang |= Playing("ovending") > 0;
            ended |= gc->IsGameOver.Value() || Playing("cheer") > 0;
            app.Frames(1, Dt);
        }
        EXPECT_FALSE(rang) << static_cast<int>(c.stage);
        EXPECT_FALSE(ended) << static_cast<int>(c.stage);
        EXPECT_EQ(app.world->ActiveSceneName(), "Menu");
    }
}

// Home and replay on the end screen, each tapped twice in a row (and then the other one): the scene is left
// once, for the scene of the first tap.
TEST_F(Baking, ASecondTapOnHomeOrReplayLeavesOnce) {
    struct Case {
        bool replay;
        std::string scene;
    };
    for (const Case& c : {Case{true, "Game"}, Case{false, "Menu"}}) {
        SetUp();
        ToTheEnd();
        app.Frames(40, Dt);  // the buttons are in place
        auto* food = app.world->FindComponent<Kiv::Food::KivFoodSystem>(true);
        int games = food->PlayCounter();
        std::vector<std::string> leaving;
        gc->OnChangeScene += [&](const std::string& scene) { leaving.push_back(scene); };
        auto* first = c.replay ? page->btnReplay : page->btnHome;
        auto* other = c.replay ? page->btnHome : page->btnReplay;
        app.Tap(first->Object());
        app.Tap(first->Object());
        app.Tap(other->Object());
        EXPECT_EQ(leaving, std::vector<std::string>{c.scene});
        ASSERT_TRUE(app.FramesUntil([&] { return app.world->ActiveSceneName() == c.scene; }, 3)) << c.scene;
        app.Frames(120, Dt);
        EXPECT_EQ(app.world->ActiveSceneName(), c.scene) << "no second load follows";
        EXPECT_EQ(food->PlayCounter(), games + (c.replay ? 1 : 0)) << c.scene;
    }
}

// Replay loads the game afresh: the new game is at its first page with nothing chosen.
TEST_F(Baking, ReplayStartsAFreshGameWithEveryChoiceUnset) {
    gc->SelectDoughIngred("beetroot");
    gc->SelectShape("heart");
    gc->SelectTopping("olive");
    ToTheEnd();
    app.Frames(40, Dt);
    app.Tap(page->btnReplay->Object());
    ASSERT_TRUE(app.FramesUntil([&] { return app.world->ActiveSceneName() == "Game"; }, 3));
    app.Frames(2, Dt);
    auto* fresh = app.world->FindComponent<Kiv::Pizza::KPGameController>(true);
    ASSERT_TRUE(fresh);
    EXPECT_EQ(fresh->CurPage(), 0);
    EXPECT_FALSE(fresh->IsGameOver.Value());
    EXPECT_EQ(fresh->SelectedShape.Value(), "");
    EXPECT_EQ(fresh->SelectedTopping.Value(), "");
    EXPECT_EQ(fresh->SelectedDoughColor.Value(), Platform::Color::White());
    EXPECT_EQ(fresh->SelectedSauceColor.Value(), (Platform::Color{0, 0, 0, 0}));
    EXPECT_TRUE(fresh->SelectedDoughIngreds().empty());
    EXPECT_TRUE(fresh->SelectedSauces().empty());
}

}  // namespace
