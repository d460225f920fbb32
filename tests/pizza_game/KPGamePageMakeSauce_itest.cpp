/*
 * Plays the sauce page from the stove's arrival to the move to decorating. Choosing an ingredient
 * lights the stove, sends the ingredient flying into the pan and brings the spatula; holding the
 * spatula then fades the sauce in while water and ingredients fade out. The tests follow the gates
 * between these stages: no stirring before something has landed, no new ingredients once stirring
 * has begun, and no leaving until a finished sauce is let go. Choose, ReadyToStir and Hold supply
 * the input, and the logged page ids and stir starts show whether something happened too often.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "food/KivFoodGameStirrerBase.h"
#include "food/KivFoodGameStove.h"
#include "pizza/KPGameController.h"
#include "pizza/KPGamePageMakeSauce.h"
#include "pizza/KPGamePan.h"
#include "pizza/KPGamePanIngred.h"
#include "pizza/KPGameSauce.h"
#include "pizza/KPGameScrollSnap.h"
#include "pizza_game/support/MenuWorld.h"
#include "platform/render/Camera.h"
#include "platform/scene/SceneObject.h"
#include "ui/KivHudTutorFinger.h"

namespace {

using Platform::Color;
using Platform::Vec2;

struct Sauce : ::testing::Test {
    void SetUp() override {
        ASSERT_TRUE(app.Load("GameSauce")) << app.world->LastLoadError();
        app.Frames(1);
        gc = app.world->FindComponent<Kiv::Pizza::KPGameController>();
        page = app.world->FindComponent<Kiv::Pizza::KPGamePageMakeSauce>();
        ASSERT_TRUE(gc && page);
        pan = page->pan;
        sauce = app.world->FindComponent<Kiv::Pizza::KPGameSauce>(true);
        gc->OnChangePage += [this](const std::string& id) { pages.push_back(id); };
        page->stirrer->OnStartStir += [this] { ++stirStarts; };
        // Tests begin with the stove at rest, so positions can be compared exactly and the strip
        // can be tapped.
        ASSERT_TRUE(app.FramesUntil([&] { return !page->stove->IsMoving(); }, 1));
    }
    // Taps the place where the item is at this moment, and does not check that it is on screen.
    // Some tests rely on this to show that a strip which has left takes nothing.
    void Choose(const std::string& name) {
        Vec2 at = app.world->FindObject("/Pages/Sauce/Strip/Group/" + name)->GetTransform().Position().XY();
        Vec2 screen = Platform::Camera::Main()->WorldToScreenPoint({at, 0}).XY();
        app.Press(screen);
        app.Release(screen);
    }
    // The first ingredient chosen, landed, and the spatula over the pan.
    void ReadyToStir() {
        Choose("Tomato");
        ASSERT_TRUE(app.FramesUntil([&] { return page->IsStirrerReady(); }, 1));
    }
    Vec2 SpatulaPoint() const { return app.ScreenPointOf(page->stirrer->Object()); }
    // Presses where the spatula is now and keeps the finger still, so time alone drives the
    // stirring. Hold(0.5f) runs 29 frames between press and release.
    void Hold(float seconds) {
        Vec2 at = SpatulaPoint();
        app.Press(at);
        app.Frames(static_cast<int>(seconds * 60) - 1);
        app.Release(at);
    }
    // The strip counts as gone when this edge is at or left of ScreenLeft, and as in place when
    // its other edge meets ScreenLeft.
    float StripRight() const { return page->scrollIngreds->boundRenderer->Bounds().Max().x; }
    float ScreenLeft() const { return Platform::Camera::Main()->ViewportToWorldPoint({0, 0.5f, 0}).x; }

    MenuTest::MenuWorld app;
    Kiv::Pizza::KPGameController* gc = nullptr;
    Kiv::Pizza::KPGamePageMakeSauce* page = nullptr;
    Kiv::Pizza::KPGamePan* pan = nullptr;
    Kiv::Pizza::KPGameSauce* sauce = nullptr;
    std::vector<std::string> pages;
    int stirStarts = 0;
};

TEST_F(Sauce, TheStoveArrivesWithItsPanTheStripSlidesInAndTheFingerShowsTheWayToThePan) {
    EXPECT_NEAR(Vec2::Distance(page->stove->GetTransform().Position().XY(), page->StovePos), 0, 1e-4f);
    EXPECT_NEAR(Vec2::Distance(pan->GetTransform().Position().XY(), page->StovePos), 0, 1e-4f);
    EXPECT_EQ(app.Playing("land"), 1);
    EXPECT_NEAR(page->scrollIngreds->boundRenderer->Bounds().Min().x, ScreenLeft(), 1e-3f);
    EXPECT_FALSE(page->stove->IsOn.Value());
    EXPECT_FALSE(sauce->Object().IsActiveSelf()) << "only water in the pan";
    ASSERT_TRUE(app.FramesUntil([&] { return gc->tutorFinger->Object().IsActiveInHierarchy(); }, 1.5f));
    Vec2 tomato = app.world->FindObject("/Pages/Sauce/Strip/Group/Tomato")->GetTransform().Position().XY();
    // A loose bound, because the finger may have begun to glide towards the pan by the time it is
    // seen.
    EXPECT_LT(Vec2::Distance(gc->tutorFinger->GetTransform().Position().XY(), tomato), 1)
        << "the finger starts at the strip";
}

// The spatula could else stir a sauce of nothing: it would be done at once, colourless, and the strip gone.
TEST_F(Sauce, TheSpatulaStirsNothingBeforeTheFirstIngredientHasLandedInThePan) {
    // Longer than the one-second step, so a spatula that wrongly accepted the press would have
    // finished the sauce by now.
    Hold(1.5f);
    EXPECT_EQ(stirStarts, 0);
    EXPECT_FALSE(sauce->Object().IsActiveSelf());
    EXPECT_FALSE(sauce->IsDone.Value());
    EXPECT_FALSE(page->HasStirred());
    EXPECT_NEAR(page->scrollIngreds->boundRenderer->Bounds().Min().x, ScreenLeft(), 1e-3f)
        << "the strip stays";
    // Goes past the spatula and calls the sauce directly, since the sauce has a guard of its own
    // that the press above never reaches.
    sauce->StirStart();
    EXPECT_FALSE(sauce->IsStirring.Value()) << "the sauce itself takes no stirring with nothing in the pan";
    sauce->StirStop();

    Choose("Tomato");
    EXPECT_TRUE(page->stove->IsOn.Value());
    // Ten frames are about a sixth of a second, early enough to catch the spatula on its way; the
    // ASSERT makes sure of that before the press is tried.
    app.Frames(10);
    ASSERT_TRUE(page->stirrer->IsMoving());
    Hold(0.2f);
    EXPECT_EQ(stirStarts, 0) << "on its way, the spatula does nothing";
    ASSERT_TRUE(app.FramesUntil([&] { return page->IsStirrerReady(); }, 1));
    EXPECT_FALSE(page->stirrer->IsDisabled());
    EXPECT_EQ(page->stirrer->tool->sprite->ResourcePath(), "sauce/spatulaDipped");
    app.Frames(1);
    EXPECT_TRUE(gc->tutorFinger->Object().IsActiveInHierarchy()) << "the stir hint";
    app.Press(SpatulaPoint());
    EXPECT_TRUE(sauce->IsStirring.Value());
    EXPECT_FALSE(gc->tutorFinger->Object().IsActiveInHierarchy());
    app.Release(SpatulaPoint());
}

TEST_F(Sauce, TheSauceTakesTheColourOfItsOneIngredientThenTheMeanAndAnIngredientTappedAgainFliesNothing) {
    Choose("Tomato");
    EXPECT_EQ(gc->SelectedSauceColor.Value(), (Color{1, 0, 0, 1}));
    // The repeat is tried twice: here while the tomato is in the air and again below after it has
    // landed. Neither may add an ingredient or start another flight.
    Choose("Tomato");
    EXPECT_EQ(pan->Ingreds().size(), 1u);
    app.Frames(32);
    ASSERT_FALSE(dynamic_cast<Kiv::Pizza::KPGamePanIngred*>(pan->Ingreds()[0])->IsFlying());
    Choose("Tomato");
    EXPECT_FALSE(dynamic_cast<Kiv::Pizza::KPGamePanIngred*>(pan->Ingreds()[0])->IsFlying())
        << "chosen already: nothing flies";
    EXPECT_EQ(pan->LandedCount(), 1);

    Choose("Basil");
    // The mean is taken channel by channel: tomato (1, 0, 0) with basil (0, 1, 0) gives (0.5, 0.5,
    // 0).
    EXPECT_EQ(gc->SelectedSauceColor.Value(), (Color{0.5f, 0.5f, 0, 1}));
    Color tint = sauce->Renderer()->color;
    // Alpha is replaced by 1 for this comparison because the renderer uses it for how far the
    // sauce has been stirred in, which is checked separately below.
    EXPECT_EQ((Color{tint.r, tint.g, tint.b, 1}), (Color{0.5f, 0.5f, 0, 1}));
    EXPECT_FLOAT_EQ(tint.a, 0) << "not yet stirred";
}

TEST_F(Sauce, AnIngredientChosenWhileTheSpatulaTravelsStillLandsAndCounts) {
    Choose("Tomato");
    app.Frames(10);
    ASSERT_TRUE(page->stirrer->IsMoving());
    Choose("Cream");
    ASSERT_TRUE(app.FramesUntil([&] { return pan->LandedCount() == 2; }, 1));
    // Cream is pure blue, so its mean with the tomato's red is (0.5, 0, 0.5). The colour counts
    // both from the moment of choice, and the later check on the sauce shows that it survives
    // stirring.
    EXPECT_EQ(gc->SelectedSauceColor.Value(), (Color{0.5f, 0, 0.5f, 1}));
    Hold(1.2f);
    EXPECT_TRUE(sauce->IsDone.Value());
    Color tint = sauce->Renderer()->color;
    EXPECT_EQ(tint, (Color{0.5f, 0, 0.5f, 1}));
}

TEST_F(Sauce, ReleasingBeforeTheStepCompletesLeavesTheSauceHalfShownAndStirringAgainRestartsTheStep) {
    ReadyToStir();
    Hold(0.5f);
    float alpha = sauce->Alpha();
    EXPECT_NEAR(alpha, 0.5f, 0.03f);
    // A cross-fade: whatever opacity the sauce gains, the water and the ingredients lose, so the
    // two always add up to 1 here.
    EXPECT_NEAR(pan->srWater->color.a, 1 - alpha, 1e-4f);
    EXPECT_NEAR(pan->Ingreds()[0]->Renderer()->color.a, 1 - alpha, 1e-4f);
    app.Frames(60);
    EXPECT_FLOAT_EQ(sauce->Alpha(), alpha) << "the sauce waits as it was";
    EXPECT_FALSE(sauce->IsDone.Value());
    EXPECT_LE(StripRight(), ScreenLeft() + 1e-3f) << "stirring began: the strip left, no more ingredients";
    // The strip is off screen, so this tap falls outside the view and the pan keeps its one
    // ingredient.
    Choose("Basil");
    EXPECT_EQ(pan->Ingreds().size(), 1u);

    Hold(0.9f);
    EXPECT_FALSE(sauce->IsDone.Value()) << "a new step: 0.9 s is not enough";
    // Opacity is kept between holds but the step's time is not. After about 0.5 s and then 0.9 s
    // the sauce is fully shown, yet this hold alone has not lasted the second a step needs.
    EXPECT_FLOAT_EQ(sauce->Alpha(), 1);
    Hold(1.1f);
    EXPECT_TRUE(sauce->IsDone.Value());
    EXPECT_FALSE(pan->parentIngreds->Object().IsActiveInHierarchy());
    EXPECT_EQ(stirStarts, 3);
}

TEST_F(Sauce, OnceTheDoneSauceIsLetGoTheStoveGoesOffSpatulaAndPanLeaveAndTheGameMovesOnOnce) {
    ReadyToStir();
    Vec2 at = SpatulaPoint();
    app.Press(at);
    // 70 frames pass the one-second step, so the sauce is done while the finger is still down.
    // Everything that follows from it has to wait for the release.
    app.Frames(70);
    EXPECT_TRUE(sauce->IsDone.Value());
    EXPECT_TRUE(page->stove->IsOn.Value()) << "still held";
    EXPECT_TRUE(pages.empty());
    app.Release(at);
    EXPECT_FALSE(page->stove->IsOn.Value());
    EXPECT_TRUE(page->stirrer->IsMoving());
    EXPECT_TRUE(pan->IsMoving());
    // The page change comes after the departure, so spatula and pan can be checked at their exact
    // end point as soon as an id is logged.
    ASSERT_TRUE(app.FramesUntil([&] { return !pages.empty(); }, 1));
    Vec2 right = page->rightDonePos->Position().XY();
    EXPECT_NEAR(Vec2::Distance(pan->GetTransform().Position().XY(), right), 0, 1e-4f);
    EXPECT_NEAR(Vec2::Distance(page->stirrer->GetTransform().Position().XY(), right), 0, 1e-4f);
    Hold(0.3f);  // a press on a leaving spatula changes nothing
    app.Frames(30);
    EXPECT_EQ(pages, std::vector<std::string>{"decorating"});
    EXPECT_NEAR(Vec2::Distance(page->stove->GetTransform().Position().XY(), page->StovePos), 0, 1e-4f)
        << "the stove stays";
}

// A second finger on the strip while the first starts stirring: the strip is on its way out and takes
// nothing, so the colour stays that of what is in the pan.
TEST_F(Sauce, AnIngredientTappedWithASecondFingerAsStirringBeginsIsNotTaken) {
    ReadyToStir();
    // Finger 0 stays down until the end of the test, so the second finger acts during a stir and
    // not after one.
    app.Press(SpatulaPoint());
    Vec2 basil = app.world->FindObject("/Pages/Sauce/Strip/Group/Basil")->GetTransform().Position().XY();
    Vec2 at = Platform::Camera::Main()->WorldToScreenPoint({basil, 0}).XY();
    app.events.InjectPress(1, at);
    app.Frames(1);
    app.events.InjectRelease(1, at);
    app.Frames(1);
    // Checked at both ends: the controller must not record the basil, or the colour would become a
    // mean, and the pan must not receive it.
    EXPECT_EQ(gc->SelectedSauces().size(), 1u);
    EXPECT_EQ(gc->SelectedSauceColor.Value(), (Color{1, 0, 0, 1}));
    EXPECT_EQ(pan->Ingreds().size(), 1u);
    app.Release(SpatulaPoint());
}

}  // namespace
