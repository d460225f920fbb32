/*
 * Loads the GameShaping scene and checks how a chosen shape turns a ball of dough into a pizza. A
 * tap on a tray button selects the shape, touches on the dough then count towards completion, and
 * the finished shape sets off two slides and a page change. The fixture looks up the controller
 * and page after one frame, and the tests advance time by frames, so sounds, pulses and movements
 * are checked at known moments. Order matters: touches count only once a shape is chosen, and the
 * first one fixes that choice.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "pizza/KPGameController.h"
#include "pizza/KPGamePageShaping.h"
#include "pizza/KPGamePizza.h"
#include "pizza/KPGamePizzaDough.h"
#include "pizza/KPGameShape.h"
#include "pizza/KPGameShapingSelect.h"
#include "pizza/KPGameShapingSelectItem.h"
#include "pizza_game/support/MenuWorld.h"
#include "platform/render/Camera.h"
#include "platform/scene/SceneObject.h"
#include "ui/KivHudTutorFinger.h"

namespace {

using Platform::Vec2;

struct Shaping : ::testing::Test {
    void SetUp() override {
        ASSERT_TRUE(app.Load("GameShaping")) << app.world->LastLoadError();
        app.Frames(1);
        gc = app.world->FindComponent<Kiv::Pizza::KPGameController>();
        page = app.world->FindComponent<Kiv::Pizza::KPGamePageShaping>();
        ASSERT_TRUE(gc && page);
        pizza = page->pizza;
        shape = page->shaper;
        // Listening starts after the first frame, so the list holds only page changes reported
        // from then on.
        gc->OnChangePage += [this](const std::string& id) { pages.push_back(id); };
        app.Frames(20);  // the tray is up
    }
    Kiv::Pizza::KPGameShapingSelectItem& Button(const std::string& name) {
        return *app.world->FindObject("/Pages/Shaping/Tray/" + name)
                    ->GetComponent<Kiv::Pizza::KPGameShapingSelectItem>();
    }
    void Touch() { app.Tap(shape->Object()); }
    float MainAlpha() const { return pizza->srMain->color.a; }
    float DoughAlpha() const { return pizza->dough->mainRenderer->color.a; }
    // Asks for the state in the hierarchy, so a finger under a hidden parent counts as not shown.
    bool FingerShown() const { return gc->tutorFinger->Object().IsActiveInHierarchy(); }

    MenuTest::MenuWorld app;
    Kiv::Pizza::KPGameController* gc = nullptr;
    Kiv::Pizza::KPGamePageShaping* page = nullptr;
    Kiv::Pizza::KPGamePizza* pizza = nullptr;
    Kiv::Pizza::KPGameShape* shape = nullptr;
    std::vector<std::string> pages;
};

TEST_F(Shaping, TheTrayStandsOnTheBottomEdgeAndTouchesBeforeAShapeIsChosenAreIgnored) {
    // Viewport height 0 is the bottom of the camera's view, so the expected position follows the
    // camera and is no fixed number.
    float bottom = Platform::Camera::Main()->ViewportToWorldPoint({0.5f, 0, 0}).y;
    EXPECT_NEAR(page->selectShape->boundRenderer->Bounds().Min().y, bottom, 1e-3f);
    EXPECT_FALSE(shape->IsActive.Value());
    Touch();
    EXPECT_EQ(pizza->CurShapeCount(), 0);
    EXPECT_EQ(app.Playing("squish"), 0);
    EXPECT_FALSE(FingerShown());
}

TEST_F(Shaping, TheShapeCanChangeUntilTheFirstTouchAndNotAfter) {
    app.Tap(Button("Circle").Object());
    EXPECT_EQ(gc->SelectedShape.Value(), "circle");
    EXPECT_EQ(shape->srShape->sprite->ResourcePath(), "shapeOutlines/circle");
    EXPECT_EQ(app.Playing("pop"), 1);
    EXPECT_TRUE(shape->IsPulsing());
    app.Frames(60);
    EXPECT_TRUE(FingerShown()) << "the finger shows the dough";
    app.Tap(Button("Heart").Object());
    EXPECT_EQ(shape->srShape->sprite->ResourcePath(), "shapeOutlines/heart");
    EXPECT_EQ(pizza->ShapeId(), "heart");
    Touch();
    EXPECT_TRUE(page->selectShape->IsDisabled());
    EXPECT_TRUE(page->selectShape->IsSliding()) << "the tray goes away";
    EXPECT_FALSE(FingerShown());
    // Calls the tray's handler directly, so the refusal is checked in the handler itself and does
    // not depend on whether the sliding button can still be hit.
    page->selectShape->OnTapItem(Button("Circle"));
    EXPECT_EQ(gc->SelectedShape.Value(), "heart");
    EXPECT_EQ(pizza->srMain->sprite->ResourcePath(), "shapes/heart_main");
    EXPECT_EQ(pizza->srSauce->sprite->ResourcePath(), "shapes/heart_sauce");
    EXPECT_EQ(pizza->srFront->sprite->ResourcePath(), "shapes/heart_front");
}

TEST_F(Shaping, TappingTheChosenShapeAgainDoesNothing) {
    app.Tap(Button("Circle").Object());
    // One second lets the first tap's pop and pulse run out, so a sound or pulse found below could
    // only come from the second tap.
    app.Frames(60);
    app.Tap(Button("Circle").Object());
    EXPECT_EQ(app.Playing("tap"), 0);
    EXPECT_EQ(app.Playing("pop"), 0);
    EXPECT_FALSE(shape->IsPulsing());
}

// Touch k shows the pizza at (k - 1) / 10 and the ball at 1 - (k - 1) / 10; the 11th completes the shape.
TEST_F(Shaping, ShapingCompletesOnTheEleventhTouchAsThePizzaFadesInOverTheGrowingBall) {
    app.Tap(Button("Circle").Object());
    // Read after the choice and before the first touch, so the growth below is measured from the
    // untouched ball.
    float ballScale = pizza->dough->GetTransform().LocalScale().x;
    for (int k = 1; k <= 10; ++k) {
        Touch();
        // Touch 1 gives pizza 0 and ball 1, touch 4 gives 0.3 and 0.7, touch 10 gives 0.9 and 0.1:
        // the two alphas add up to 1 at each step.
        EXPECT_NEAR(MainAlpha(), (k - 1) / 10.f, 1e-5f) << "touch " << k;
        EXPECT_NEAR(DoughAlpha(), 1 - (k - 1) / 10.f, 1e-5f) << "touch " << k;
        EXPECT_FALSE(pizza->IsMakeShapeDone.Value()) << "touch " << k;
    }
    // Ten touches at 0.05 each make the ball 0.5 larger, measured before the eleventh hides it.
    EXPECT_NEAR(pizza->dough->GetTransform().LocalScale().x, ballScale + 10 * 0.05f, 1e-4f);
    Touch();
    EXPECT_TRUE(pizza->IsMakeShapeDone.Value());
    EXPECT_TRUE(shape->IsDone.Value());
    EXPECT_EQ(MainAlpha(), 1);
    EXPECT_EQ(pizza->srSauce->color.a, 1);
    EXPECT_EQ(DoughAlpha(), 0);
    EXPECT_EQ(app.Playing("done"), 1);
    Touch();
    EXPECT_EQ(pizza->CurShapeCount(), 11) << "touches after the shape count no more";
}

// The rub's own touches come every half second of moving; the click that ends the rub on the dough is no
// touch of its own, and a finger held still adds nothing.
TEST_F(Shaping, RubbingMakesOneTouchEveryHalfSecondAndTheReleaseThatEndsItIsNoExtraTouch) {
    app.Tap(Button("Circle").Object());
    Vec2 centre = app.ScreenPointOf(shape->Object());
    app.Press(centre);
    // At 60 frames a second, 62 frames are about 1.03 s: touches fall at 0.5 s and 1 s, and the
    // two spare frames keep the count of 2 clear of rounding at the second boundary.
    for (int frame = 0; frame < 62; ++frame) {
        // Alternating 40 pixels left and right of the centre makes the finger move in every frame,
        // since only moving time counts.
        app.events.InjectMove(0, centre + Vec2(frame % 2 ? 40.f : -40.f, 0));
        app.Frames(1);
    }
    EXPECT_EQ(pizza->CurShapeCount(), 2);
    app.Frames(60);  // held still
    EXPECT_EQ(pizza->CurShapeCount(), 2);
    app.Release(centre);
    EXPECT_EQ(pizza->CurShapeCount(), 2);
    Touch();
    EXPECT_EQ(pizza->CurShapeCount(), 3) << "a plain tap still counts";
}

// A count of 0 or less would divide by itself; it counts as one step, so two touches make the shape.
TEST_F(Shaping, AShapingCountOfZeroCountsAsOne) {
    // With the count taken as 1, the first touch gives (1 - 1) / 1 = 0 and the second (2 - 1) / 1
    // = 1, which completes the shape.
    pizza->makeShapeCount = 0;
    app.Tap(Button("Heart").Object());
    Touch();
    EXPECT_EQ(MainAlpha(), 0);
    EXPECT_EQ(DoughAlpha(), 1);
    EXPECT_FALSE(pizza->IsMakeShapeDone.Value());
    Touch();
    EXPECT_TRUE(pizza->IsMakeShapeDone.Value());
    EXPECT_EQ(MainAlpha(), 1);
}

TEST_F(Shaping, WhenShapedTheOutlineLeavesLeftThenThePizzaRightThenTheGameMovesOn) {
    app.Tap(Button("Heart").Object());
    for (int k = 0; k < 11; ++k) Touch();
    ASSERT_TRUE(shape->IsDone.Value());
    EXPECT_TRUE(shape->IsMoving());
    EXPECT_FALSE(pizza->IsMoving());
    // 31 frames are just over half a second, enough for the outline to reach x = -20 and for the
    // pizza to start only then.
    app.Frames(31);
    EXPECT_NEAR(shape->GetTransform().Position().x, -20, 1e-3f);
    EXPECT_TRUE(pizza->IsMoving());
    EXPECT_TRUE(pages.empty());
    app.Frames(31);
    EXPECT_NEAR(pizza->GetTransform().Position().x, 20, 1e-3f);
    // The page change is reported after the pizza has reached x = 20, and exactly once; a change
    // during either slide would have failed the empty check above or added an entry.
    EXPECT_EQ(pages, std::vector<std::string>{"sauce"});
}

}  // namespace
