/*
 * Plays the mixing page: ingredients arrive and are tapped into the bowl, the whisk stirs a first
 * dough, flavours may be added, and a second stirring finishes the dough and leads to shaping.
 * Stirring advances in one-second steps that need an unbroken hold, and a stage ends at the
 * release after its last step. FillBowl and Hold bring a test to the stage it wants, and the waits
 * between them let the whisk, the strip and the button come to rest. Counts of finished mixes and
 * logged page ids show when a stage ended.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "food/KivFoodGameButton.h"
#include "food/KivFoodGameStirrerBase.h"
#include "pizza/KPGameBowlFlavor.h"
#include "pizza/KPGameBowlStirable.h"
#include "pizza/KPGameController.h"
#include "pizza/KPGameMixBowl.h"
#include "pizza/KPGameMixBowlIngred.h"
#include "pizza/KPGameMixIngred.h"
#include "pizza/KPGamePageMixing.h"
#include "pizza/KPGameScrollSnap.h"
#include "pizza_game/support/MenuWorld.h"
#include "platform/render/Camera.h"
#include "platform/scene/SceneObject.h"
#include "ui/KivHudTutorFinger.h"

namespace {

using Kiv::Pizza::KPGameMixIngred;
using Platform::Vec2;

struct Mixing : ::testing::Test {
    void SetUp() override {
        ASSERT_TRUE(app.Load("GameMixing")) << app.world->LastLoadError();
        app.Frames(1);
        gc = app.world->FindComponent<Kiv::Pizza::KPGameController>();
        page = app.world->FindComponent<Kiv::Pizza::KPGamePageMixing>();
        ASSERT_TRUE(gc && page);
        bowl = page->bowl;
        dough = page->stirable;
        gc->OnChangePage += [this](const std::string& id) { pages.push_back(id); };
        bowl->OnMixDone += [this] { ++mixDone; };
    }
    // The name is the object's name under the mixing page. The result is used without a null
    // check, so a misspelt name ends the run instead of failing one test.
    KPGameMixIngred* Ingred(const std::string& name) {
        return app.world->FindObject("/Pages/Mixing/" + name)->GetComponent<KPGameMixIngred>();
    }
    Platform::SceneObject& Whisk() const { return page->stirrer->Object(); }
    // Water's readiness stands for that of the others: the tests go on to tap flour and sugar
    // without waiting for them.
    void WaitForArrivals() {
        ASSERT_TRUE(app.FramesUntil([&] { return Ingred("Water")->IsReady.Value(); }, 3));
    }
    // Every basic ingredient in, and the whisk at the bowl.
    void FillBowl() {
        WaitForArrivals();
        app.Tap(Ingred("Flour")->Object());
        app.Tap(Ingred("Water")->Object());
        // Both conditions are needed. A parked whisk is not moving either, so without mixDone the
        // wait could end before the whisk had set off.
        ASSERT_TRUE(app.FramesUntil([&] { return !page->stirrer->IsMoving() && mixDone == 1; }, 2));
    }
    // Holds the whisk for about that long without moving, then lets go.
    void Hold(float seconds) {
        Vec2 at = app.ScreenPointOf(Whisk());
        app.Press(at);
        app.Frames(static_cast<int>(seconds * 60) - 1);
        app.Release(at);
    }
    // For things on the strip, which the tests know by world position. The press and release share
    // one point, so it counts as a tap and not a drag.
    void TapWorld(Vec2 world) {
        Vec2 at = Platform::Camera::Main()->WorldToScreenPoint({world, 0}).XY();
        app.Press(at);
        app.Release(at);
    }

    MenuTest::MenuWorld app;
    Kiv::Pizza::KPGameController* gc = nullptr;
    Kiv::Pizza::KPGamePageMixing* page = nullptr;
    Kiv::Pizza::KPGameMixBowl* bowl = nullptr;
    Kiv::Pizza::KPGameBowlStirable* dough = nullptr;
    std::vector<std::string> pages;
    int mixDone = 0;
};

TEST_F(Mixing, AnIngredientCannotBeUsedBeforeItHasArrivedNorTwice) {
    KPGameMixIngred* water = Ingred("Water");
    ASSERT_FALSE(water->IsReady.Value()) << "it waits a second before it comes in";
    app.Tap(water->Object());
    EXPECT_FALSE(water->IsSelected());
    EXPECT_EQ(bowl->AddedCount(), 0);
    WaitForArrivals();
    app.Tap(water->Object());
    EXPECT_TRUE(water->IsSelected());
    // The water has been taken but is still visible and moving, which is when a second tap is most
    // likely. The count below must stay at 1.
    app.Tap(water->Object());  // still on its way aside
    EXPECT_EQ(bowl->AddedCount(), 1);
    EXPECT_TRUE(bowl->Ingreds()[1]->Object().IsActiveInHierarchy()) << "the water shows in the bowl";
}

TEST_F(Mixing, AReleaseBesideAnIngredientRestoresItsScaleAndLeavesItToBeTapped) {
    WaitForArrivals();
    KPGameMixIngred* flour = Ingred("Flour");
    app.Press(app.ScreenPointOf(flour->Object()));
    EXPECT_FLOAT_EQ(flour->GetTransform().LocalScale().x, 0.95f);
    // 300 screen units away from the press, so the release misses the flour: the shrunken scale
    // has to be undone, but nothing may be selected.
    app.Release(app.ScreenPointOf(flour->Object()) + Vec2(0, 300));
    EXPECT_FLOAT_EQ(flour->GetTransform().LocalScale().x, 1);
    EXPECT_FALSE(flour->IsSelected());
    EXPECT_TRUE(flour->CanTap());
    EXPECT_EQ(bowl->AddedCount(), 0);
}

TEST_F(Mixing, AnIngredientWithoutAPictureInTheBowlAddsNothingAndDoesNotCount) {
    WaitForArrivals();
    app.Tap(Ingred("Sugar")->Object());
    EXPECT_TRUE(Ingred("Sugar")->IsSelected()) << "it goes aside all the same";
    EXPECT_EQ(bowl->AddedCount(), 0);
    app.Tap(Ingred("Flour")->Object());
    // Sugar and flour have both been tapped, yet only the flour is in the bowl. If sugar counted,
    // the mix would be complete here, one ingredient too early.
    EXPECT_EQ(mixDone, 0);
    app.Tap(Ingred("Water")->Object());
    EXPECT_EQ(mixDone, 1);
}

// Before it has reached the bowl the whisk cannot be held, so a child cannot stir an empty bowl.
TEST_F(Mixing, TheWhiskStirsOnlyOnceItHasReachedTheBowl) {
    WaitForArrivals();
    Hold(0.3f);
    EXPECT_FALSE(dough->Object().IsActiveSelf()) << "parked, it does nothing";
    app.Tap(Ingred("Flour")->Object());
    app.Tap(Ingred("Water")->Object());
    // A third of a second after the last ingredient, with the whisk between its parking place and
    // the bowl; the ASSERT confirms it before the hold is tried.
    app.Frames(20);
    ASSERT_TRUE(page->stirrer->IsMoving());
    Hold(0.3f);
    EXPECT_FALSE(dough->Object().IsActiveSelf()) << "on its way, it does nothing";
    EXPECT_FALSE(dough->IsStirring.Value());
    ASSERT_TRUE(app.FramesUntil([&] { return !page->stirrer->IsMoving(); }, 2));
    EXPECT_FALSE(page->stirrer->IsDisabled());
    EXPECT_EQ(app.Playing("land"), 1);
    EXPECT_TRUE(gc->tutorFinger->Object().IsActiveInHierarchy()) << "the stir hint";
    Vec2 at = app.ScreenPointOf(Whisk());
    app.Press(at);
    EXPECT_TRUE(dough->IsStirring.Value());
    app.Release(at);
}

TEST_F(Mixing, ReleasingTheWhiskInTheMiddleOfAStepLosesThatStep) {
    FillBowl();
    // Together these two holds last 1.8 s, but neither reaches the second that a step takes, and
    // the time of the first is not carried into the second.
    Hold(0.9f);
    Hold(0.9f);
    EXPECT_EQ(dough->CurStep(), 0);
    EXPECT_EQ(dough->Renderer()->sprite, dough->spriteFirstSteps[0]);
    Hold(1.1f);
    EXPECT_EQ(dough->CurStep(), 1);
    EXPECT_EQ(dough->Renderer()->sprite, dough->spriteFirstSteps[1]);
}

TEST_F(Mixing, TheFirstStirringEndsOnlyWhenTheWhiskIsLetGoAfterItsLastStepThenTheFlavoursAreOffered) {
    FillBowl();
    Vec2 at = app.ScreenPointOf(Whisk());
    app.Press(at);
    app.Frames(150);  // two periods and more, still held
    EXPECT_FALSE(dough->IsFirstStepDone.Value());
    EXPECT_FALSE(page->btnSkip->Object().IsActiveInHierarchy());
    app.Release(at);
    EXPECT_TRUE(dough->IsFirstStepDone.Value());
    EXPECT_TRUE(page->stirrer->IsDisabled()) << "the whisk rests while the flavours are chosen";
    // Half a second for the strip and the skip button to slide in, both of which have to be at
    // rest for the checks below.
    app.Frames(30);
    EXPECT_FALSE(page->scrollMixer->IsSliding());
    float left = Platform::Camera::Main()->ViewportToWorldPoint({0, 0.5f, 0}).x;
    EXPECT_NEAR(page->scrollMixer->boundRenderer->Bounds().Min().x, left, 1e-3f)
        << "the strip at the left edge";
    EXPECT_TRUE(page->btnSkip->Object().IsActiveInHierarchy());
    EXPECT_FALSE(page->btnSkip->IsMoving());
}

TEST_F(Mixing, PressingTheButtonWithoutFlavoursStirsAWhiteDoughThatLeavesForTheNextPage) {
    FillBowl();
    // Enough for both steps of the first stirring in one hold, and the release at its end is what
    // brings on the flavours.
    Hold(2.2f);
    app.Frames(30);
    app.Tap(page->btnSkip->Object());
    EXPECT_FALSE(page->stirrer->IsDisabled());
    Vec2 at = app.ScreenPointOf(Whisk());
    app.Press(at);
    // 190 frames are a little over three seconds, one for each of the three second-stage pictures,
    // so the last one, at index 2, is showing.
    app.Frames(190);
    EXPECT_TRUE(dough->IsSecondStepDone.Value());
    EXPECT_FALSE(dough->IsDone.Value()) << "done only at the release";
    EXPECT_EQ(dough->Renderer()->sprite, dough->spriteSecondSteps[2]);
    EXPECT_EQ(dough->Renderer()->color, Platform::Color::White());
    EXPECT_TRUE(dough->srFrontDough->Object().IsActiveInHierarchy());
    app.Release(at);
    EXPECT_TRUE(dough->IsDone.Value());
    EXPECT_TRUE(app.FramesUntil([&] { return pages == std::vector<std::string>{"shaping"}; }, 1));
    EXPECT_NEAR(dough->GetTransform().Position().x, 20, 1e-3f) << "the dough went right first";
}

TEST_F(Mixing, AChosenFlavourFliesIntoTheBowlTintsTheSecondStirringAndFadesAsItIsStirred) {
    FillBowl();
    Hold(2.2f);
    app.Frames(30);
    // Read after the strip has slid in. Taken earlier, the position would be out of date and the
    // taps would miss.
    Vec2 red = app.world->FindObject("/Pages/Mixing/Strip/Group/Red")->GetTransform().Position().XY();
    TapWorld(red);
    TapWorld(red);  // chosen already: refused
    // Just over half a second, time for the flavour to land, so that its position can be compared
    // with the bowl's.
    app.Frames(35);
    ASSERT_EQ(bowl->Flavors().size(), 1u);
    Kiv::Pizza::KPGameBowlFlavor* flavor = bowl->Flavors()[0];
    EXPECT_EQ(flavor->Id(), "strawberry");
    EXPECT_EQ(flavor->sr->sprite->ResourcePath(), "flavors/strawberry");
    EXPECT_NEAR(Vec2::Distance(flavor->GetTransform().Position().XY(), bowl->GetTransform().Position().XY()),
                0, 1e-3f);
    app.Tap(page->btnSkip->Object());
    Vec2 at = app.ScreenPointOf(Whisk());
    app.Press(at);
    // 70 frames complete one step of the second stirring, by which time the dough and its front
    // layer have the full tint and the flavour has faded out. The release comes before the last
    // step, so the dough is not finished here.
    app.Frames(70);
    EXPECT_EQ(dough->Renderer()->color, (Platform::Color{1, 0, 0, 1}));
    EXPECT_EQ(dough->srFrontDough->color, (Platform::Color{1, 0, 0, 1}));
    EXPECT_FLOAT_EQ(flavor->sr->color.a, 0) << "stirred in";
    app.Release(at);
}

}  // namespace
