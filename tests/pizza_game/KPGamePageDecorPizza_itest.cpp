/*
 * Plays the decorating page in a loaded scene, frame by frame: pizza and pan arrive, the brush
 * paints sauce, the grater comes for the cheese, then toppings go on until the game moves to
 * baking. The fixture steps the controller forward twice, so a test starts at the moment the page
 * opens, with pizza and pan still off stage. Helpers build on one another: ArriveAndDip waits for
 * a usable brush, and ToToppings goes on from there by tapping skip twice. That one button first
 * ends painting and then grating, so the waits between its taps matter as much as the taps.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "food/KivFoodGameButton.h"
#include "food/KivFoodGameGratter.h"
#include "pizza/KPGameBrush.h"
#include "pizza/KPGameController.h"
#include "pizza/KPGamePageDecorPizza.h"
#include "pizza/KPGamePan.h"
#include "pizza/KPGamePizza.h"
#include "pizza/KPGameScrollToppingItem.h"
#include "pizza_game/support/MenuWorld.h"
#include "platform/render/Camera.h"
#include "platform/scene/SceneObject.h"
#include "ui/KivHudTutorFinger.h"

namespace {

using Platform::Vec2;

// A failed ASSERT inside a helper returns from that helper alone, and the test that called it runs
// on. When several checks fail together, the first one reported is the one to look at.
struct Decorating : ::testing::Test {
    void SetUp() override {
        ASSERT_TRUE(app.Load("GameDecor")) << app.world->LastLoadError();
        app.Frames(1);
        gc = app.world->FindComponent<Kiv::Pizza::KPGameController>();
        page = app.world->FindComponent<Kiv::Pizza::KPGamePageDecorPizza>(true);
        ASSERT_TRUE(gc && page);
        pizza = page->pizza;
        // Subscribed before the two NextPage calls below, so the log begins with "sauce" and
        // "decorating". Tests that compare the whole list count on both entries.
        gc->OnChangePage += [this](const std::string& id) { pages.push_back(id); };
        gc->NextPage();  // to the sauce page
        app.Frames(30);
        // No frame is run after this step, which is why the first test still finds the pizza at x
        // = 20 and the pan at x = -20.
        gc->NextPage();  // to this one
    }
    Vec2 At(const Platform::Component& c) const { return c.GetTransform().Position().XY(); }
    bool Near(const Platform::Component& c, Vec2 p) const { return Vec2::Distance(At(c), p) < 1e-3f; }
    bool Shown(const Platform::Component& c) const { return c.Object().IsActiveInHierarchy(); }
    // Presses are injected in screen coordinates while the tests think in world positions on the z
    // = 0 plane, so points pass through the main camera here.
    Vec2 Screen(Vec2 world) const { return Platform::Camera::Main()->WorldToScreenPoint({world, 0}).XY(); }
    void TapAt(Vec2 world) {
        app.Press(Screen(world));
        app.Release(Screen(world));
    }
    // Waits for the button to come and taps it.
    void TapWhenShown(Kiv::Food::KivFoodGameButton& button) {
        // Being shown is not enough, as the button may still be sliding in. The limit of 4 leaves
        // room for the two seconds that the skip button waits after the hint.
        ASSERT_TRUE(app.FramesUntil([&] { return Shown(button) && !button.IsMoving(); }, 4));
        app.Tap(button.Object());
    }
    // Waits on the brush's own state instead of a frame count. The brush is enabled last, after
    // the pizza, the pan and its dip, so the whole arrival is over on return. If the brush is
    // enabled already, the condition holds from the start.
    void ArriveAndDip() {
        ASSERT_TRUE(app.FramesUntil([&] { return !page->brush->Disabled(); }, 4));
    }
    void ToToppings() {
        ArriveAndDip();
        TapWhenShown(*page->btnSkip);
        // The second tap ends grating only if the grater is over the pizza and at rest. Tapped
        // sooner, the button would do nothing and the wait for the toppings below would fail.
        ASSERT_TRUE(app.FramesUntil(
            [&] {
                return Near(*page->gratter, {0, 0}) && !page->gratter->IsMoving();
            },
            3));
        app.Tap(page->btnSkip->Object());
        ASSERT_TRUE(app.FramesUntil([&] { return page->IsToppingTime(); }, 2));
    }

    MenuTest::MenuWorld app;
    Kiv::Pizza::KPGameController* gc = nullptr;
    Kiv::Pizza::KPGamePageDecorPizza* page = nullptr;
    Kiv::Pizza::KPGamePizza* pizza = nullptr;
    // Page ids in the order in which the controller announced them; a page skipped or entered
    // twice shows up as an extra entry.
    std::vector<std::string> pages;
};

TEST_F(Decorating, ThePizzaAndThePanAreTakenIntoThePageAndArriveThenTheBrushDipsAndTheFingerShowsThePizza) {
    EXPECT_EQ(pages, (std::vector<std::string>{"sauce", "decorating"}));
    EXPECT_EQ(pizza->Object().Parent(), &page->Object());
    EXPECT_EQ(page->pan->Object().Parent(), &page->Object());
    EXPECT_TRUE(Shown(*pizza)) << "shown, though the shaping page is hidden";
    EXPECT_TRUE(Shown(*page->pan));
    EXPECT_TRUE(Near(*pizza, {20, 0})) << "the pizza starts off stage on the right";
    EXPECT_TRUE(Near(*page->pan, {-20, 0})) << "and the pan on the left";
    EXPECT_EQ(pizza->sauce->spriteMask->sprite, pizza->srSauce->sprite) << "paint stays in the sauce area";
    EXPECT_TRUE(page->brush->Disabled());

    // At 60 frames a second, 31 frames are just over half a second, enough for one arrival. The
    // three equal waits therefore check the order: pizza, then pan, then brush.
    app.Frames(31);
    EXPECT_TRUE(Near(*pizza, {3, 0}));
    EXPECT_TRUE(page->pan->IsMoving()) << "the pan comes once the pizza is in";
    EXPECT_FLOAT_EQ(page->pan->GetTransform().LocalScale().x, Kiv::Pizza::KPGamePageDecorPizza::PanScale);
    app.Frames(31);
    EXPECT_TRUE(Near(*page->pan, {-7, 0}));
    app.Frames(31);
    EXPECT_TRUE(page->brush->IsSwinging()) << "at the pan, the brush dips";
    ArriveAndDip();
    EXPECT_TRUE(Near(*page->brush, {-7, -1}));
    EXPECT_TRUE(gc->tutorFinger->IsGliding()) << "from the brush to the pizza";
    EXPECT_FALSE(Shown(*page->btnSkip));
    // 110 frames are about 1.8 s and the next 15 bring the total to 125, about 2.1 s, so the two
    // checks close in on the two-second delay from both sides.
    app.Frames(110);
    EXPECT_FALSE(Shown(*page->btnSkip));
    app.Frames(15);
    EXPECT_TRUE(Shown(*page->btnSkip)) << "the skip button 2 s after the hint";
}

TEST_F(Decorating, AReleasedBrushGoesBackToThePanUndippedAndCanBeHeldAgainThere) {
    ArriveAndDip();
    Vec2 pan = At(*page->pan);
    app.Press(Screen(At(*page->brush)));
    // Drags in 21 small moves from x = 2.0 to x = 4.0, a frame apiece, across the pizza centred at
    // x = 3. The last move ends where the release below happens, so letting go adds no jump.
    for (int i = 0; i <= 20; ++i) {
        app.events.InjectMove(0, Screen({2.f + i * 0.1f, 2.2f}));
        app.Frames(1);
    }
    app.Release(Screen({4, 2.2f}));
    EXPECT_FALSE(pizza->sauce->Stamped().empty());
    EXPECT_TRUE(page->brush->Disabled()) << "not while it goes back";
    ASSERT_TRUE(app.FramesUntil([&] { return !page->brush->IsMoving(); }, 1));
    EXPECT_TRUE(Near(*page->brush, pan));
    EXPECT_FALSE(page->brush->Disabled());
    EXPECT_FALSE(page->brush->IsSwinging()) << "no second dip";
}

// A double tap on skip would end grating before the pizza had come to the middle, and the grater would
// stay over the pizza: the second role waits for the grater to arrive.
TEST_F(Decorating, SkipTappedTwiceAtOnceEndsOnlyThePaintingAndTheGraterComesToThePizza) {
    ArriveAndDip();
    TapWhenShown(*page->btnSkip);
    // The tap above has ended painting already. These two arrive while the grater is still
    // travelling, so both must be ignored.
    app.Tap(page->btnSkip->Object());
    app.Tap(page->btnSkip->Object());
    EXPECT_TRUE(page->IsPaintingDone());
    EXPECT_FALSE(page->IsGratingDone());
    ASSERT_TRUE(app.FramesUntil(
        [&] {
            return Near(*page->gratter, {0, 0}) && !page->gratter->IsMoving();
        },
        3));
    EXPECT_TRUE(Near(*pizza, {0, 0}));
    EXPECT_TRUE(Near(*page->pan, {-20, 0}));
    EXPECT_TRUE(Near(*page->brush, {-20, 0}));
    EXPECT_FALSE(page->gratter->Disabled());
    // A full second with nothing grated: the grater must neither leave nor finish by itself.
    app.Frames(60);
    EXPECT_TRUE(Near(*page->gratter, {0, 0})) << "the grater waits for the cheese";
    EXPECT_EQ(app.Playing("land"), 0);
}

TEST_F(Decorating, SkippingTwiceWithoutGratingBringsTheToppingsWithNoCheese) {
    ToToppings();
    EXPECT_TRUE(pizza->cheese->Pieces().empty());
    // Disabled at once, while it is still over the pizza; the next wait covers its way out to the
    // left.
    EXPECT_TRUE(page->gratter->Disabled());
    ASSERT_TRUE(app.FramesUntil([&] { return Near(*page->gratter, {-20, 0}); }, 1));
    ASSERT_TRUE(app.FramesUntil([&] { return !Shown(*page->btnSkip); }, 1));
    EXPECT_TRUE(Shown(*page->btnBake));
    EXPECT_TRUE(gc->tutorFinger->IsGliding()) << "down onto the mushroom";
    EXPECT_FALSE(pizza->toppings->IsDisabled());
}

TEST_F(Decorating, PiecesComeOnlyOnceTheStripIsInAndAChosenToppingIsMarkedAndShownOnThePizza) {
    ArriveAndDip();
    // Chosen through the controller, so the tap that follows has a topping to place. What refuses
    // the piece is the stage of the page and not the lack of a choice.
    gc->SelectTopping("corn");
    TapAt(At(*pizza));
    EXPECT_TRUE(pizza->toppings->Items().empty()) << "no pieces while painting";
    ToToppings();
    auto& mushroom = *app.world->FindObject("/Pages/Decorating/Strip/Group/Mushroom")
                          ->GetComponent<Kiv::Pizza::KPGameScrollToppingItem>();
    auto& olive = *app.world->FindObject("/Pages/Decorating/Strip/Group/Olive")
                       ->GetComponent<Kiv::Pizza::KPGameScrollToppingItem>();
    app.Tap(olive.Object());
    EXPECT_TRUE(olive.IsSelected());
    EXPECT_FALSE(mushroom.IsSelected());
    EXPECT_FLOAT_EQ(olive.GetComponent<Platform::SpriteRenderer>()->color.a, 0.7f);
    EXPECT_FLOAT_EQ(mushroom.GetComponent<Platform::SpriteRenderer>()->color.a, 1);
    // One second and a frame after the choice, the time by which the finger has moved from the
    // strip to the pizza.
    app.Frames(61);
    EXPECT_TRUE(Shown(*gc->tutorFinger)) << "the finger rests on the pizza";
    EXPECT_TRUE(gc->tutorFinger->IsPulsing());
    TapAt({1, 1});
    EXPECT_EQ(pizza->toppings->Items().size(), 1u);
    EXPECT_FALSE(Shown(*gc->tutorFinger)) << "a piece sends the finger away";
    app.Tap(mushroom.Object());
    EXPECT_TRUE(mushroom.IsSelected());
    EXPECT_FALSE(olive.IsSelected());
    // Longer than the 61 frames the first hint needed, so a second hint would be visible by now.
    app.Frames(90);
    EXPECT_FALSE(Shown(*gc->tutorFinger)) << "the hint comes with the first choice only";
}

TEST_F(Decorating, TheHundredthPieceMovesOnWithoutTheBakeButton) {
    ToToppings();
    gc->SelectTopping("mushroom");
    // Fills a grid with steps of 0.4, ten to a row: i = 0 lands at (-2, -2), and i = 98 in column
    // 8, row 9, at (1.2, 1.6). The division i / 10 must stay an integer one to give the row.
    // Stopping at 99 leaves the last piece to a real tap at (2, 2), outside the grid.
    for (int i = 0; i < 99; ++i)
        ASSERT_TRUE(pizza->toppings->Place({-2.f + (i % 10) * 0.4f, -2.f + (i / 10) * 0.4f}));
    EXPECT_EQ(pages.back(), "decorating");
    TapAt({2, 2});
    EXPECT_EQ(pages.back(), "baking");
    EXPECT_TRUE(page->HasLeft());
    EXPECT_TRUE(pizza->toppings->IsDisabled());
    app.Frames(30);
    EXPECT_FALSE(Shown(*page->btnBake));
}

// The bake tap and the last piece in one frame, in either order: the game moves on once, not past the
// page after.
TEST_F(Decorating, TheBakeTapAndTheLastPieceInOneFrameMoveOnOnce) {
    for (bool pieceFirst : {true, false}) {
        // SetUp appends "sauce" and "decorating" again, so the ids of the round before have to go
        // first, or the comparison at the end of the loop would see both games.
        pages.clear();
        SetUp();  // a fresh game
        ToToppings();
        ASSERT_TRUE(app.FramesUntil([&] { return Shown(*page->btnBake) && !page->btnBake->IsMoving(); }, 2));
        gc->SelectTopping("olive");
        for (int i = 0; i < 99; ++i) pizza->toppings->Place({-2.f + (i % 10) * 0.4f, -2.f + (i / 10) * 0.4f});
        Vec2 bake = app.ScreenPointOf(page->btnBake->Object());
        Vec2 piece = Screen({2, 2});
        // Two fingers go down in the same frame, 0 on the button and 1 on the pizza. Both actions
        // happen on release, so the order of the two releases below decides which comes first.
        app.events.InjectPress(0, bake);
        app.events.InjectPress(1, piece);
        app.Frames(1);
        app.events.InjectRelease(pieceFirst ? 1 : 0, pieceFirst ? piece : bake);
        app.events.InjectRelease(pieceFirst ? 0 : 1, pieceFirst ? bake : piece);
        app.Frames(1);
        // With the piece first, it is the hundredth and itself moves the game on, and the bake tap
        // finds the page left. With the button first, the page has left before the piece is let
        // go, so the count stays at 99.
        EXPECT_EQ(pizza->toppings->Items().size(), pieceFirst ? 100u : 99u) << pieceFirst;
        EXPECT_EQ(pages, (std::vector<std::string>{"sauce", "decorating", "baking"})) << pieceFirst;
    }
}

TEST_F(Decorating, ThePizzaAndPanStayTheSameObjectsFromPageToPage) {
    auto* shapingPizza = app.world->FindObject("/Pages/Decorating/Pizza");
    auto* pan = app.world->FindObject("/Pages/Decorating/Pan");
    ASSERT_TRUE(shapingPizza && pan);
    // Compares addresses: an equal-looking copy under the decorating page would fail, and so would
    // a second pizza left behind under the shaping page.
    EXPECT_EQ(shapingPizza->GetComponent<Kiv::Pizza::KPGamePizza>(), pizza);
    EXPECT_EQ(pan->GetComponent<Kiv::Pizza::KPGamePan>(), page->pan);
    EXPECT_EQ(app.world->FindObject("/Pages/Shaping/Pizza"), nullptr) << "no longer under the shaping page";
}

}  // namespace
