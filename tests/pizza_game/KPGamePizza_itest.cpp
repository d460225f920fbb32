/*
 * Loads the GamePizza scene and follows the pizza through its layers: sauce stamps, topping
 * pieces, baking, serving and the first bite, then the brush that dips into the sauce and paints.
 * The base fixture picks a circle with tomato sauce and prepares painting, so each test begins at
 * the sauce stage. Some tests call the layers directly to check exact rules, while others send
 * taps and drags through screen points to check the input path as well. Serving comes after baking
 * and closes the pizza to further toppings.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "food/KivFoodGameBiteable.h"
#include "food/KivFoodGameGratterTarget.h"
#include "pizza/KPGameBrush.h"
#include "pizza/KPGameController.h"
#include "pizza/KPGamePizza.h"
#include "pizza/KPGamePizzaSauce.h"
#include "pizza/KPGamePizzaToppings.h"
#include "pizza_game/support/MenuWorld.h"
#include "platform/render/Camera.h"
#include "platform/scene/SceneObject.h"
#include "ui/KivHudTutorFinger.h"

namespace {

using Platform::SpriteMaskInteraction;
using Platform::Vec2;

struct PizzaLayers : ::testing::Test {
    void SetUp() override {
        ASSERT_TRUE(app.Load("GamePizza")) << app.world->LastLoadError();
        app.Frames(1);
        gc = app.world->FindComponent<Kiv::Pizza::KPGameController>();
        pizza = app.world->FindComponent<Kiv::Pizza::KPGamePizza>(true);
        ASSERT_TRUE(gc && pizza && pizza->sauce && pizza->toppings && pizza->cheese && pizza->biteable);
        sauce = pizza->sauce;
        toppings = pizza->toppings;
        gc->SelectShape("circle");
        gc->SelectSauceIngred("tomato");
        // Comes after the shape and the sauce are chosen, as the mask and the stamps take their
        // sprite and colour from those choices.
        pizza->PreparePaintSauce();
    }
    // A tap on the pizza at a world point, as a finger would.
    void TapAt(Vec2 world) {
        Vec2 screen = Platform::Camera::Main()->WorldToScreenPoint({world, 0}).XY();
        app.Press(screen);
        app.Release(screen);
    }
    // Lists the pieces in the order they were placed; a piece without a sprite gives a marker, so
    // it shows up as a mismatch and not as a null dereference.
    std::vector<std::string> PieceSprites() const {
        std::vector<std::string> names;
        for (const Platform::SpriteRenderer* sr : toppings->Items())
            names.push_back(sr->sprite ? sr->sprite->ResourcePath() : "(none)");
        return names;
    }

    MenuTest::MenuWorld app;
    Kiv::Pizza::KPGameController* gc = nullptr;
    Kiv::Pizza::KPGamePizza* pizza = nullptr;
    Kiv::Pizza::KPGamePizzaSauce* sauce = nullptr;
    Kiv::Pizza::KPGamePizzaToppings* toppings = nullptr;
};

// Each stroke is a list of points painted in one drag; the sauce area's box is 8.4 units wide.
struct StrokeCase {
    const char* what;
    std::vector<std::vector<Vec2>> strokes;
    int stamps;
};

TEST_F(PizzaLayers, StampsLieHalfAUnitApartInsideTheBoundsOfTheSauceArea) {
    // Half of 8.4 is 4.2, so x = 4.1 is stamped and 4.3 is not. In the stroke over the first, 0
    // and 1 are stamped already: 0.2 and 1.3 lie too close to them and 2 is far enough, making 3.
    // The jump from 0 to 1 also shows that no stamps are filled in between painted points.
    const std::vector<StrokeCase> cases{
        {"a stroke held in one place", {{{0, 0}, {0, 0}, {0, 0}}}, 1},
        {"moving less than half a unit", {{{0, 0}, {0.3f, 0}, {0.49f, 0}}}, 1},
        {"moving half a unit at a time", {{{0, 0}, {0.5f, 0}, {1, 0}, {1.5f, 0}}}, 4},
        {"outside the bounds", {{{4.3f, 0}, {0, 4.5f}, {-5, -5}}}, 0},
        {"just inside the bounds", {{{4.1f, 0}}}, 1},
        {"a second stroke over the first", {{{0, 0}, {1, 0}}, {{0.2f, 0}, {1.3f, 0}, {2, 0}}}, 3},
        {"a second stroke beside the first", {{{0, 0}}, {{0, 1}}, {{0, 2}}}, 3},
    };
    for (const StrokeCase& c : cases) {
        // Loads the scene again for each case and replaces the fixture's pointers, so nothing
        // taken from the pizza before may be used after it.
        SetUp();  // a fresh pizza
        for (const auto& stroke : c.strokes) {
            for (Vec2 p : stroke) sauce->Paint(p);
            sauce->PaintEnd();
        }
        // Stamped points and brush renderers must stay equal in number, one renderer for each
        // point.
        EXPECT_EQ(static_cast<int>(sauce->Stamped().size()), c.stamps) << c.what;
        EXPECT_EQ(static_cast<int>(sauce->Brushes().size()), c.stamps) << c.what;
        // Compares every pair and not just neighbours, because the spacing has to hold between
        // strokes too.
        for (std::size_t i = 0; i < sauce->Stamped().size(); ++i)
            for (std::size_t j = i + 1; j < sauce->Stamped().size(); ++j)
                EXPECT_GE(Vec2::Distance(sauce->Stamped()[i], sauce->Stamped()[j]), 0.5f) << c.what;
    }
}

// Taking the template again for the first stamp of each stroke would move the stroke before's first
// stamp away, and count one renderer twice.
TEST_F(PizzaLayers, EveryStampStaysWhereItWasPaintedAcrossStrokesInTheSauceColour) {
    // Neighbouring points are at least one unit apart, so the spacing rule refuses none of them
    // and five stamps are due.
    const std::vector<Vec2> points{{-2, 0}, {-1, 0}, {0, 2}, {0, 3}, {2, -1}};
    sauce->Paint(points[0]);
    sauce->Paint(points[1]);
    sauce->PaintEnd();
    sauce->Paint(points[2]);
    sauce->Paint(points[3]);
    sauce->PaintEnd();
    sauce->Paint(points[4]);
    ASSERT_EQ(sauce->Brushes().size(), points.size());
    // A set drops repeats, so a renderer used for two stamps would leave it with fewer than five.
    std::set<const Platform::SpriteRenderer*> distinct(sauce->Brushes().begin(), sauce->Brushes().end());
    EXPECT_EQ(distinct.size(), points.size()) << "each stamp is a renderer of its own";
    EXPECT_EQ(sauce->Brushes()[0], sauce->templateBrush) << "the very first stamp is the template";
    for (std::size_t i = 0; i < points.size(); ++i) {
        const Platform::SpriteRenderer* stamp = sauce->Brushes()[i];
        EXPECT_LT(Vec2::Distance(stamp->GetTransform().Position().XY(), points[i]), 1e-4f) << "stamp " << i;
        EXPECT_TRUE(stamp->Object().IsActiveInHierarchy()) << "stamp " << i;
        EXPECT_EQ(stamp->color, gc->SelectedSauceColor.Value()) << "stamp " << i;
        EXPECT_EQ(stamp->maskInteraction, SpriteMaskInteraction::VisibleInsideMask);
    }
    EXPECT_EQ(sauce->spriteMask->sprite, pizza->srSauce->sprite) << "the mask is the shape's sauce area";
}

TEST_F(PizzaLayers, PaintingStopsAtTheLimitOfStamps) {
    sauce->maxBrushCount = 3;
    // The points run from x = -3 to 2, one unit apart and inside the bounds, so only the limit can
    // make the last three fail.
    for (int i = 0; i < 6; ++i) EXPECT_EQ(sauce->Paint({-3.f + i, 0}), i < 3) << "point " << i;
    EXPECT_EQ(sauce->Brushes().size(), 3u);
}

TEST_F(PizzaLayers, ATappedToppingUsesItsPicturesInTurnAndStartsAgainWhenChosenAnew) {
    TapAt({0, 0});
    EXPECT_TRUE(toppings->Items().empty()) << "no topping chosen, no piece";
    gc->SelectTopping("mushroom");
    const std::vector<Vec2> at{{-2, 0}, {-1, 1}, {0, 2}, {1, 1}, {2, 0}};
    std::vector<std::string> added;
    toppings->OnAdded += [&added](const std::string& name) { added.push_back(name); };
    for (Vec2 p : at) {
        TapAt(p);
        EXPECT_EQ(app.Playing("pop"), 1) << "each piece pops";
        // Half a second lets each pop end, so the count of playing pops is 1 again for the next
        // piece and does not pile up.
        app.Frames(30);
    }
    // Mushroom has three pictures, so the fourth piece goes back to the first.
    std::vector<std::string> turn{"toppings/mushroom_1", "toppings/mushroom_2", "toppings/mushroom_3",
                                  "toppings/mushroom_1", "toppings/mushroom_2"};
    EXPECT_EQ(PieceSprites(), turn);
    EXPECT_EQ(added, (std::vector<std::string>{"mushroom_1", "mushroom_2", "mushroom_3", "mushroom_1",
                                               "mushroom_2"}));
    for (std::size_t i = 0; i < at.size(); ++i) {
        const Platform::SpriteRenderer* piece = toppings->Items()[i];
        // Looser than for the painted stamps, because a tapped point goes from world to screen and
        // back.
        EXPECT_LT(Vec2::Distance(piece->GetTransform().Position().XY(), at[i]), 0.02f) << "piece " << i;
        // Orders start at 20 and rise by one with each piece, so a later piece covers an earlier
        // one where they overlap.
        EXPECT_EQ(piece->sortingOrder, 20 + static_cast<int>(i)) << "each piece above the ones before";
    }

    // After five pieces the third picture would be next; choosing mushroom again starts the turn
    // over, even though the topping has not changed, so the next piece is mushroom_1.
    gc->SelectTopping("mushroom");  // the same again
    TapAt({0, -1});
    gc->SelectTopping("corn");
    TapAt({0, -2});
    gc->SelectTopping("mushroom");
    TapAt({0, -3});
    std::vector<std::string> sprites = PieceSprites();
    EXPECT_EQ(std::vector<std::string>(sprites.begin() + 5, sprites.end()),
              (std::vector<std::string>{"toppings/mushroom_1", "toppings/corn", "toppings/mushroom_1"}));
}

// A record with no pictures would be indexed past its end; it is drawn by its id like a topping that
// has no record at all.
TEST_F(PizzaLayers, AToppingWithoutPicturesOfItsOwnIsDrawnByItsIdEveryTime) {
    for (const char* id : {"heart", "corn"}) {
        gc->SelectTopping(id);
        for (int i = 0; i < 3; ++i) EXPECT_TRUE(toppings->Place({-2.f + 2 * i, 0})) << id;
    }
    EXPECT_EQ(PieceSprites(), (std::vector<std::string>{"toppings/heart", "toppings/heart", "toppings/heart",
                                                        "toppings/corn", "toppings/corn", "toppings/corn"}));
}

// On a star the hit area's circle reaches past the pizza between its points: no piece lands there.
TEST_F(PizzaLayers, PiecesLieOnlyOnThePizzaItselfNotBetweenTheStarsPoints) {
    gc->SelectShape("star");
    // No shaping takes place in this test, so the body's sprite is set by hand; without it the
    // shape would be a star while the body kept its earlier picture.
    pizza->srMain->sprite = pizza->LoadSprite("main");
    gc->SelectTopping("corn");
    const float r = 3.5f, toRad = 3.14159265f / 180;
    // The star's points are 72 degrees apart and each gap is 36 degrees past a point. For 90
    // degrees the point is tried at (0, 3.5) and the gap at about (-2.06, 2.83), both 3.5 units
    // from the middle, so only the star's outline can tell them apart.
    for (float degrees : {90.f, 162.f, 18.f}) {
        Vec2 onPoint{r * std::cos(degrees * toRad), r * std::sin(degrees * toRad)};
        Vec2 inGap{r * std::cos((degrees + 36) * toRad), r * std::sin((degrees + 36) * toRad)};
        EXPECT_TRUE(toppings->Place(onPoint)) << "on the point at " << degrees << " degrees";
        EXPECT_FALSE(toppings->Place(inGap)) << "in the gap at " << degrees + 36 << " degrees";
    }
    EXPECT_TRUE(toppings->Place({0, 0}));
    // Three pieces on the points and one in the middle; a refused piece leaves nothing behind.
    EXPECT_EQ(toppings->Items().size(), 4u);
}

TEST_F(PizzaLayers, TheHundredthPieceIsPlacedAndThenNoMore) {
    gc->SelectTopping("corn");
    // A grid of ten columns half a unit apart: piece 0 lies at (-2.5, -2.5) and piece 98 at (1.5,
    // 2). Pieces need no distance between them, unlike sauce stamps: the tap at (1, 1) lands where
    // piece 77 already lies and still counts.
    for (int i = 0; i < 99; ++i)
        ASSERT_TRUE(toppings->Place({-2.5f + (i % 10) * 0.5f, -2.5f + (i / 10) * 0.5f}));
    EXPECT_FALSE(toppings->HasExceedLimit.Value());
    TapAt({1, 1});
    EXPECT_EQ(toppings->Items().size(), 100u);
    EXPECT_TRUE(toppings->HasExceedLimit.Value());
    TapAt({2, 2});
    EXPECT_EQ(toppings->Items().size(), 100u);
}

TEST_F(PizzaLayers, BakingWithNoPaintAndNoCheeseShowsTheWholeSauceAreaAndTheMeltedCheese) {
    pizza->SetBaked();
    // Nothing was painted, so the whole sauce area takes the chosen colour here in place of the
    // stamps.
    EXPECT_EQ(pizza->srSauce->color, gc->SelectedSauceColor.Value());
    EXPECT_FALSE(sauce->Object().IsActiveInHierarchy()) << "the painted layer is put away";
    EXPECT_FALSE(pizza->dough->Object().IsActiveInHierarchy());
    ASSERT_TRUE(pizza->srMeltedCheese->sprite);
    EXPECT_EQ(pizza->srMeltedCheese->sprite->ResourcePath(), "shapes/circle_cheese");
    EXPECT_TRUE(pizza->srMeltedCheese->Object().IsActiveInHierarchy());
    EXPECT_TRUE(pizza->srMain->Object().IsActiveInHierarchy());
}

TEST_F(PizzaLayers, ServedEveryLayerTakesTheBitesAndTheFirstBiteSendsTheFingerAway) {
    gc->SelectTopping("mushroom");
    toppings->Place({1, 1});
    toppings->Place({-1, -1});
    pizza->cheese->OnGrate({0, 0});
    pizza->SetBaked();
    // Baking alone does not open the pizza to bites; that waits for the serving call below.
    EXPECT_FALSE(pizza->biteable->IsEnabled.Value());
    pizza->SetBiteable();
    // Being visible outside the mask is what lets a bite cut a hole in a layer. Pieces are
    // renderers of their own, so they need the setting too, or they would hang over the hole.
    for (const Platform::SpriteRenderer* sr :
         {pizza->srMain, pizza->srSauce, pizza->srFront, pizza->srMeltedCheese, toppings->Items()[0],
          toppings->Items()[1]})
        EXPECT_EQ(sr->maskInteraction, SpriteMaskInteraction::VisibleOutsideMask) << sr->Object().Path();
    EXPECT_TRUE(pizza->biteable->IsEnabled.Value());
    EXPECT_TRUE(toppings->IsDisabled());
    EXPECT_FALSE(toppings->Place({0, 2})) << "no more pieces once served";

    // Shown by hand so that its vanishing after the bite can be noticed.
    gc->tutorFinger->Show(true);
    // The same tap that placed a topping earlier now bites: one bite appears and the number of
    // pieces stays at 2.
    TapAt({-1, -1});
    EXPECT_EQ(pizza->biteable->BiteObjects().size(), 1u) << "a tap on the pizza bites";
    EXPECT_EQ(toppings->Items().size(), 2u);
    EXPECT_FALSE(gc->tutorFinger->Object().IsActiveInHierarchy());
    EXPECT_EQ(app.Playing("crunch"), 1);
}

}  // namespace

namespace {

struct BrushOnPizza : PizzaLayers {
    void SetUp() override {
        // Has to run first: it loads the scene in which the brush is then looked up, and chooses
        // the sauce colour the brush will show.
        PizzaLayers::SetUp();
        brush = app.world->FindComponent<Kiv::Pizza::KPGameBrush>(true);
        ASSERT_NE(brush, nullptr);
    }
    float Y() const { return brush->GetTransform().Position().y; }
    float PaintAlpha() const { return brush->srPaint->color.a; }
    Kiv::Pizza::KPGameBrush* brush = nullptr;
};

// Down, up, down, 0.3 s each: a splash and a third more sauce at each of the two turns, then it can be
// dragged. Before the dip the brush is dry, whatever colour the sauce has.
TEST_F(BrushOnPizza, TheDipSwingsThreeTimesLoadingSauceAtEachTurnAndThenTheBrushCanBeDragged) {
    EXPECT_TRUE(brush->Disabled());
    EXPECT_EQ(PaintAlpha(), 0) << "a dry brush";
    // Read before the dip, since the depths below are measured downwards from this resting height.
    float top = Y();
    int done = 0;
    brush->Dip([&done] { ++done; });
    struct Moment {
        int frames;  // after the dip began, at 60 frames a second
        float y;     // below the top
        float alpha;
    };
    // Each swing is 18 frames. At 9 the brush is half way down and dry, at 19 just past the first
    // turn with 1/3, at 37 back near the top with 2/3. At 55 it rests at the bottom and stays at
    // 2/3, as the end of the last swing is no turn and adds no sauce.
    const std::vector<Moment> moments{{9, 0.5f, 0}, {19, 1, 1 / 3.f}, {37, 0.0f, 2 / 3.f}, {55, 1, 2 / 3.f}};
    int at = 0;
    for (const Moment& m : moments) {
        // The frames in the table are totals, so only the difference is stepped: 9, 10, 18 and 18.
        app.Frames(m.frames - at);
        at = m.frames;
        EXPECT_NEAR(top - Y(), m.y, 0.06f) << "after " << m.frames << " frames";
        EXPECT_NEAR(PaintAlpha(), m.alpha, 1e-4f) << "after " << m.frames << " frames";
        // The third swing ends at frame 54, so the brush must refuse dragging at each moment
        // before that.
        if (m.frames < 54) {
            EXPECT_TRUE(brush->Disabled()) << "after " << m.frames << " frames";
        }
    }
    EXPECT_EQ(done, 1);
    EXPECT_FALSE(brush->Disabled());
    EXPECT_FALSE(brush->IsSwinging());
    EXPECT_NEAR(top - Y(), 1, 1e-4f) << "it rests at the bottom of the dip";
    Platform::Color sauceColor = gc->SelectedSauceColor.Value();
    EXPECT_NEAR(brush->srPaint->color.r, sauceColor.r, 1e-4f) << "the tip shows the sauce colour";
}

TEST_F(BrushOnPizza, DraggedOverThePizzaItsTipPaintsWithASoundAndAWiggle) {
    brush->Dip();
    // The dip takes 54 frames and the brush is disabled until it ends, so a press any sooner would
    // not start a drag.
    app.Frames(60);
    Platform::Camera* camera = Platform::Camera::Main();
    auto screen = [camera](Vec2 world) { return camera->WorldToScreenPoint({world, 0}).XY(); };
    app.Press(screen(brush->GetTransform().Position().XY()));
    bool wiggled = false;
    // 41 moves of 0.1 units carry the brush from x = -2 to x = 2, at a height of 2.2.
    for (int frame = 0; frame <= 40; ++frame) {
        app.events.InjectMove(0, screen({-2.f + frame * 0.1f, 2.2f}));
        app.Frames(1);
        float r = brush->srTool->GetTransform().LocalRotation();
        EXPECT_LE(std::abs(r), 5.001f);
        // Remembers whether any frame showed a clear tilt, since a wiggle passes through 0 and a
        // single look could miss it.
        wiggled = wiggled || std::abs(r) > 1;
    }
    EXPECT_TRUE(wiggled);
    EXPECT_EQ(app.Playing("brush"), 1);
    app.Release(screen({2, 2.2f}));
    // Nine stamps would fit on 4 units at exact half-unit spacing; asking for 7 leaves room for
    // where each move falls.
    ASSERT_GE(sauce->Stamped().size(), 7u) << "about one stamp each half unit of 4 units";
    // The brush is held at y = 2.2 and the stamps are expected near y = 0, so the tip paints about
    // 2.2 units below the point that is dragged.
    EXPECT_LT(Vec2::Distance(sauce->Stamped().front(), {-2, 0}), 0.3f)
        << "painted at the tip, not the handle";
    for (Vec2 p : sauce->Stamped()) EXPECT_NEAR(p.y, 0, 0.3f);
}

}  // namespace
