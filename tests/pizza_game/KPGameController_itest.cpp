/*
 * Plays through a pizza game scene by calling its controller and checks what a player would
 * notice, such as mixed colours, sounds, the cover at a page change, the home button and the
 * change to another scene. The fixture loads the scene in a menu world and keeps its controller;
 * tests call it, let frames pass and then read its values and what the world recorded. Fades,
 * sounds and scene loads take time, so the number of frames between a call and a check matters.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "audio/ZAudioSystem.h"
#include "audio/ZSfxManager.h"
#include "engine/ZEngine.h"
#include "food/KivFoodGameButton.h"
#include "pizza/KPGameController.h"
#include "pizza/KPSystem.h"
#include "pizza_game/support/MenuWorld.h"
#include "platform/scene/SceneObject.h"
#include "platform/services/ReviewService.h"

namespace {

using Kiv::Pizza::KPGameController;
using Platform::Color;

constexpr float Near = 1e-5f;

void ExpectColor(Color actual, Color expected, const std::string& what) {
    EXPECT_NEAR(actual.r, expected.r, Near) << what;
    EXPECT_NEAR(actual.g, expected.g, Near) << what;
    EXPECT_NEAR(actual.b, expected.b, Near) << what;
    EXPECT_NEAR(actual.a, expected.a, Near) << what;
}

struct GameController : ::testing::Test {
    void SetUp() override { Start(); }

    // A new game scene: the play counter counts it.
    void Start() {
        ASSERT_TRUE(app.Load("GameController")) << app.world->LastLoadError();
        app.Frames(1);
        // Belongs to the scene just loaded; calling Start again replaces it, and the new
        // controller needs the subscription below anew.
        gc = app.world->FindComponent<KPGameController>();
        ASSERT_NE(gc, nullptr);
        gc->OnChangeScene += [this](const std::string& scene) { leftFor.push_back(scene); };
    }
    Kiv::Pizza::KPSystem* System() const {
        return Zorvel::Core::ZEngine::Instance()->GetSystem<Kiv::Pizza::KPSystem>();
    }
    Zorvel::Audio::ZSfxManager* Sfx() const {
        auto* audio = Zorvel::Core::ZEngine::Instance()->GetSystem<Zorvel::Audio::ZAudioSystem>();
        return audio->GetManager<Zorvel::Audio::ZSfxManager>();
    }
    // Added up because a test need not know which of the two clips a page change picks.
    int PageSounds() const { return app.Playing("page1") + app.Playing("page2"); }
    // Counts over everything recorded so far, so callers compare the number before and after. The
    // cast throws if another kind of service is running.
    int ReviewRequests() {
        auto& review = dynamic_cast<Platform::DesktopReviewService&>(Platform::ReviewService::Of(*app.world));
        int n = 0;
        for (const std::string& step : review.Recorded()) n += step == "request";
        return n;
    }
    bool HomeShown() const { return gc->btnBack->Object().IsActiveInHierarchy(); }
    bool CoverShown() const { return gc->srTransition->Object().IsActiveInHierarchy(); }
    std::vector<std::string> DoughEvents() const {
        std::vector<std::string> found;
        for (const std::string& e : app.AnalyticsEvents())
            if (e.find("_tap_doughingred_") != std::string::npos) found.push_back(e);
        return found;
    }

    MenuTest::MenuWorld app;
    KPGameController* gc = nullptr;
    std::vector<std::string> leftFor;
};

TEST_F(GameController, TheFirstDoughIngredientGivesExactlyItsColourAndTheSecondTheMeanAlphaIncluded) {
    ExpectColor(gc->SelectedDoughColor.Value(), Color::White(), "white before any choice");
    EXPECT_TRUE(gc->SelectDoughIngred("red"));
    // The white from before is not mixed in; otherwise this would be (1, 0.5, 0.5, 0.75).
    ExpectColor(gc->SelectedDoughColor.Value(), {1, 0, 0, 0.5f}, "the first alone, its alpha too");
    EXPECT_TRUE(gc->SelectDoughIngred("blue"));
    // Each channel is averaged, alpha as well: with 0.5 from red, 0.75 means that blue brings 1.
    ExpectColor(gc->SelectedDoughColor.Value(), {0.5f, 0, 0.5f, 0.75f}, "the mean of both");
    EXPECT_EQ(DoughEvents(), (std::vector<std::string>{"GameController_tap_doughingred_red",
                                                       "GameController_tap_doughingred_blue"}));
    EXPECT_EQ(app.Playing("tap"), 4) << "the choice's tap and the mixing's tap, each time";
}

TEST_F(GameController, AChosenDoughIngredientIsRefusedTheSecondTimeWithoutSoundEventOrChange) {
    std::vector<std::string> raised;
    gc->OnSelectDoughIngred += [&](const std::string& id) { raised.push_back(id); };
    ASSERT_TRUE(gc->SelectDoughIngred("red"));
    app.Frames(30);  // the taps are over
    EXPECT_FALSE(gc->SelectDoughIngred("red"));
    // With the first choice's taps run out, a tap heard here could come only from the refused
    // call.
    EXPECT_EQ(app.Playing("tap"), 0);
    EXPECT_EQ(raised, std::vector<std::string>{"red"});
    EXPECT_EQ(DoughEvents().size(), 1u);
    EXPECT_EQ(gc->SelectedDoughIngreds().size(), 1u);
}

TEST_F(GameController, AnIdMissingFromTheCatalogueIsRaisedAndSentButNotRecordedSoItCanComeAgain) {
    std::vector<std::string> raised;
    gc->OnSelectDoughIngred += [&](const std::string& id) { raised.push_back(id); };
    EXPECT_TRUE(gc->SelectDoughIngred("mint"));
    // Refusal goes by the recorded choices, and an unknown id is not among them.
    EXPECT_TRUE(gc->SelectDoughIngred("mint"));
    EXPECT_EQ(raised, (std::vector<std::string>{"mint", "mint"}));
    EXPECT_TRUE(gc->SelectedDoughIngreds().empty());
    ExpectColor(gc->SelectedDoughColor.Value(), Color::White(), "unchanged");
    EXPECT_EQ(app.Playing("tap"), 2) << "only the choice's own tap";
}

TEST_F(GameController, ShapesAndToppingsArePushedAndAToppingsPicturesComeFromTheCatalogueElseItsId) {
    EXPECT_TRUE(gc->SelectShape("star"));
    EXPECT_EQ(gc->SelectedShape.Value(), "star");
    EXPECT_TRUE(gc->SelectTopping("olive"));
    EXPECT_EQ(gc->SelectedTopping.Value(), "olive");
    EXPECT_EQ(app.AnalyticsEvents().back(), "GameController_tap_topping_olive");
    EXPECT_EQ(gc->GetToppingOptions("olive"), (std::vector<std::string>{"olive_1", "olive_2"}));
    // The lookup ignores case and the spaces around an id.
    EXPECT_EQ(gc->GetToppingOptions(" Olive "), (std::vector<std::string>{"olive_1", "olive_2"}));
    // Not in the catalogue, so its own id is the one picture.
    EXPECT_EQ(gc->GetToppingOptions("corn"), std::vector<std::string>{"corn"});
}

// 0.3 s of fade; a second change 0.15 s into the first starts the cover again and only its end sounds.
TEST_F(GameController, TwoPageChangesWithinTheFadePlayOneSoundAndTheCoverFadesFromTheSecond) {
    EXPECT_FALSE(CoverShown()) << "hidden outside a change";
    gc->NextPage();
    EXPECT_TRUE(CoverShown());
    EXPECT_EQ(gc->srTransition->color.a, 1);
    // Frames are 1/60 s: 9 of them are 0.15 s, half the fade, which leaves the alpha near 0.5.
    app.Frames(9);
    EXPECT_LT(gc->srTransition->color.a, 0.6f);
    gc->NextPage();
    EXPECT_EQ(gc->srTransition->color.a, 1);
    // 18 frames after the first change its fade would be over and would have sounded; the second
    // change has replaced it.
    app.Frames(9);
    EXPECT_EQ(PageSounds(), 0);
    EXPECT_TRUE(CoverShown());
    // Now 21 frames after the second change, past the 18 its fade takes.
    app.Frames(12);
    EXPECT_EQ(PageSounds(), 1);
    EXPECT_FALSE(CoverShown());
    EXPECT_FALSE(gc->IsTransitionRunning());
}

TEST_F(GameController, WithoutChangePageSoundsTheCoverStillFadesAndNothingPlays) {
    gc->changePageSfxs.clear();
    gc->NextPage();
    app.Frames(30);
    EXPECT_FALSE(CoverShown());
    EXPECT_EQ(PageSounds(), 0);
    EXPECT_EQ(gc->CurPage(), 1);
}

TEST_F(GameController, NextPageOnTheLastPageNeitherCoversNorSounds) {
    // The pages count from 0 to 4, so four changes lead to the last.
    for (int i = 0; i < 4; ++i) gc->NextPage();
    app.Frames(30);
    ASSERT_EQ(gc->CurPage(), 4);
    app.Frames(60);  // the last sound is over
    gc->NextPage();
    EXPECT_FALSE(CoverShown());
    EXPECT_FALSE(gc->IsTransitionRunning());
    app.Frames(30);
    EXPECT_EQ(PageSounds(), 0);
    EXPECT_EQ(gc->CurPage(), 4);
}

TEST_F(GameController, EveryPageChangeHidesTheSkipButton) {
    gc->btnSkip->Show(true);
    app.Frames(30);
    ASSERT_TRUE(gc->btnSkip->Object().IsActiveInHierarchy());
    gc->NextPage();
    app.Frames(30);
    EXPECT_FALSE(gc->btnSkip->Object().IsActiveInHierarchy());
}

TEST_F(GameController, TheHomeButtonShowsOnShapingAndBakingOnlyAndGoesForGoodAtGameOver) {
    // The first entry is page 0, so the list below says shown on pages 1 and 4.
    std::vector<bool> shown{HomeShown()};
    for (int i = 0; i < 4; ++i) {
        gc->NextPage();
        shown.push_back(HomeShown());
    }
    EXPECT_EQ(shown, (std::vector<bool>{false, true, false, false, true}));
    gc->IsGameOver.Next(true);
    EXPECT_FALSE(HomeShown());
    gc->NextPage();
    EXPECT_FALSE(HomeShown());
}

TEST_F(GameController, TheHomeButtonLeavesForTheMenuWithTheTapSoundAfterStoppingEverySound) {
    Sfx()->PlaySound("stir");
    // The home button is hidden on page 0 and could not be tapped there.
    gc->NextPage();
    app.Frames(1);
    app.Tap(gc->btnBack->Object());
    EXPECT_EQ(leftFor, std::vector<std::string>{"Menu"});
    EXPECT_EQ(app.Playing("stir"), 0);
    // The tap has to start after the other sounds are stopped, or it would be silenced as well.
    EXPECT_EQ(app.Playing("tap"), 1);
    EXPECT_TRUE(app.FramesUntil([&] { return app.world->ActiveSceneName() == "Menu"; }, 3));
}

// The play counter counts every start of a game scene; the prompt comes on leaving the 3rd, 6th, ... game.
TEST_F(GameController, TheReviewPromptIsAskedForOnLeavingTheThirdAndSixthGameOnly) {
    std::vector<int> askedAt;
    for (int game = 1; game <= 6; ++game) {
        // Start adds one, so game 3 begins from 2; setting the counter makes each round
        // independent of how many scenes were loaded before.
        System()->SetPlayCounter(game - 1);
        Start();
        ASSERT_EQ(System()->PlayCounter(), game);
        int before = ReviewRequests();
        gc->ToMenu();
        app.Frames(3);
        if (ReviewRequests() > before) askedAt.push_back(game);
        // The next round loads a scene, so this one's change has to be finished first.
        ASSERT_TRUE(app.FramesUntil([&] { return app.world->ActiveSceneName() == "Menu"; }, 3));
    }
    EXPECT_EQ(askedAt, (std::vector<int>{3, 6}));
}

TEST_F(GameController, ASecondSceneChangeInTheSameFrameIsIgnored) {
    // Makes this the third game, so leaving it twice would also ask for a review twice.
    System()->SetPlayCounter(2);
    Start();
    int before = ReviewRequests();
    gc->ToMenu("tap");
    gc->Restart("tap");
    app.Frames(3);
    EXPECT_EQ(leftFor, std::vector<std::string>{"Menu"});
    EXPECT_EQ(app.Playing("tap"), 1);
    EXPECT_EQ(ReviewRequests(), before + 1);
    ASSERT_TRUE(app.FramesUntil([&] { return app.world->ActiveSceneName() == "Menu"; }, 3));
    // A late load by the ignored restart would show within these frames.
    app.Frames(90);
    EXPECT_EQ(app.world->ActiveSceneName(), "Menu") << "no second load follows";
}

}  // namespace
