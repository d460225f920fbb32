/*
 * Loads the GameSauce scene and checks the life of ingredients in the pan: added by id, flown to a
 * resting place in the water, faded by stirring and hidden once the sauce is done. The fixture
 * records the pan's added and landed events and waits for the stove to stop, so landing places can
 * be compared with a pan at rest. The last test stands outside the fixture because it needs the
 * stove still moving.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "pizza/KPGamePageMakeSauce.h"
#include "pizza/KPGamePan.h"
#include "pizza/KPGamePanIngred.h"
#include "pizza_game/support/MenuWorld.h"
#include "platform/scene/SceneObject.h"

namespace {

using Kiv::Pizza::KPGamePanIngred;
using Kiv::Pizza::KPGamePanIngredBase;
using Platform::Vec2;

struct Pan : ::testing::Test {
    void SetUp() override {
        ASSERT_TRUE(app.Load("GameSauce")) << app.world->LastLoadError();
        app.Frames(1);
        auto* page = app.world->FindComponent<Kiv::Pizza::KPGamePageMakeSauce>();
        ASSERT_TRUE(page && page->pan);
        pan = page->pan;
        // The two events count different things: this one fires for a new object, the landed one
        // for each finished flight, so an ingredient brought twice is added once and lands twice.
        pan->OnIngredAdded += [this](KPGamePanIngredBase* ingred) { added.push_back(ingred); };
        pan->OnIngredLanded += [this](KPGamePanIngredBase*) { ++landed; };
        // The stove, with the pan on it, in place.
        ASSERT_TRUE(app.FramesUntil([&] { return !page->stove->IsMoving(); }, 1));
    }
    Vec2 PanPos() const { return pan->GetTransform().Position().XY(); }
    // Only the derived type can tell whether it is flying; the cast gives null for another kind of
    // ingredient.
    static KPGamePanIngred* Flying(KPGamePanIngredBase* ingred) {
        return dynamic_cast<KPGamePanIngred*>(ingred);
    }

    MenuTest::MenuWorld app;
    Kiv::Pizza::KPGamePan* pan = nullptr;
    std::vector<KPGamePanIngredBase*> added;
    int landed = 0;
};

TEST_F(Pan, AnIngredientFliesFromItsStartIntoTheWaterAndLiesUnderTheWatersSurfaceWithASplash) {
    pan->AddNewIngred("tomato");
    ASSERT_EQ(added.size(), 1u);
    KPGamePanIngredBase* tomato = added[0];
    EXPECT_EQ(tomato->Id(), "tomato");
    EXPECT_EQ(tomato->Object().Parent(), &pan->parentIngreds->Object());
    ASSERT_TRUE(tomato->Renderer()->sprite);
    EXPECT_EQ(tomato->Renderer()->sprite->ResourcePath(), "sauceIngredients/tomato");
    EXPECT_TRUE(tomato->Renderer()->enabled);
    // No frame has passed since the ingredient was added, so the distance must be exactly 0.
    EXPECT_EQ(Vec2::Distance(tomato->GetTransform().Position().XY(), pan->initAddNewPos->Position().XY()), 0);
    EXPECT_EQ(tomato->Renderer()->sortingOrder, 30) << "above the pan while it flies";
    EXPECT_FALSE(pan->templateIngred->Object().IsActiveSelf()) << "the template stays hidden";

    // After 20 frames, a third of a second, it is still in the air; 12 more make 32 frames, about
    // 0.53 s, and it has landed.
    app.Frames(20);
    EXPECT_TRUE(Flying(tomato)->IsFlying());
    EXPECT_EQ(landed, 0);
    app.Frames(12);
    EXPECT_FALSE(Flying(tomato)->IsFlying());
    EXPECT_EQ(landed, 1);
    // The first ingredient rests one unit left of the pan's middle; the second, in the next test,
    // one unit right.
    EXPECT_NEAR(Vec2::Distance(tomato->GetTransform().Position().XY(), PanPos() + Vec2(-1, 0)), 0, 1e-4f);
    // One sorting order below the water, so the water is drawn over the ingredient and fading the
    // water matters to how it looks.
    EXPECT_EQ(tomato->Renderer()->sortingOrder, pan->srWater->sortingOrder - 1);
    EXPECT_EQ(app.Playing("splash"), 1);
}

TEST_F(Pan, IngredientsLieSideBySideAndAnIdBroughtAgainIsTheSameIngredientFlyingAgain) {
    pan->AddNewIngred("tomato");
    pan->AddNewIngred("basil");
    app.Frames(32);
    ASSERT_EQ(pan->Ingreds().size(), 2u);
    EXPECT_NEAR(Vec2::Distance(pan->Ingreds()[1]->GetTransform().Position().XY(), PanPos() + Vec2(1, 0)), 0,
                1e-4f);
    pan->AddNewIngred("tomato");
    EXPECT_EQ(pan->Ingreds().size(), 2u);
    EXPECT_EQ(added.size(), 2u) << "no new object";
    EXPECT_TRUE(Flying(pan->Ingreds()[0])->IsFlying());
    app.Frames(32);
    // Three flights for two objects: tomato, basil and tomato again.
    EXPECT_EQ(landed, 3);
}

TEST_F(Pan, StirringFadesTheWaterAndTheIngredientsAndTheDoneSauceLeavesNoIngredientInSight) {
    pan->AddNewIngred("tomato");
    pan->AddNewIngred("basil");
    app.Frames(32);
    pan->Stir(0.25f);
    EXPECT_FLOAT_EQ(pan->srWater->color.a, 0.25f);
    for (KPGamePanIngredBase* ingred : pan->Ingreds()) EXPECT_FLOAT_EQ(ingred->Renderer()->color.a, 0.25f);
    pan->OnStirDone();
    // Checked by activity and not by alpha, as an ingredient left at alpha 0.25 would still be
    // faintly visible.
    for (KPGamePanIngredBase* ingred : pan->Ingreds()) EXPECT_FALSE(ingred->Object().IsActiveInHierarchy());
    EXPECT_TRUE(pan->srWater->Object().IsActiveInHierarchy()) << "the water is only faded";
}

// An ingredient chosen while the stove still slides in lands in the pan where the pan has got to.
TEST(PanOnTheWay, AnIngredientFlyingWhileThePanMovesLandsInThePan) {
    MenuTest::MenuWorld app;
    ASSERT_TRUE(app.Load("GameSauce")) << app.world->LastLoadError();
    app.Frames(2);
    auto* page = app.world->FindComponent<Kiv::Pizza::KPGamePageMakeSauce>();
    // The test proves something only if the stove is moving when the ingredient sets off, so this
    // is required first.
    ASSERT_TRUE(page->stove->IsMoving());
    page->pan->AddNewIngred("cream");
    app.Frames(40);
    ASSERT_FALSE(page->stove->IsMoving());
    // The expected place is taken from the pan's final position; a landing point fixed at take-off
    // would miss it by the distance the pan moved since.
    EXPECT_NEAR(Vec2::Distance(page->pan->Ingreds()[0]->GetTransform().Position().XY(),
                               page->pan->GetTransform().Position().XY() + Vec2(-1, 0)),
                0, 1e-4f);
}

}  // namespace
