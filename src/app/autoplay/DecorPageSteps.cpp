/*
 * Plays the decorating page from the pizza's arrival to the bake button: two strokes of sauce, a
 * zigzag of grated cheese, then toppings picked from the strip and placed piece by piece. Strokes
 * are planned for the tool's working end and shifted to where the finger must be. Each step starts
 * from the state the one before has proved, such as a brush back in the pan or a grater free to be
 * held. The shared GamePlay carries the choices in and the running counts of stamps and pieces
 * from step to step.
 */
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "app/autoplay/GameSteps.h"
#include "app/autoplay/Session.h"
#include "food/KivFoodGameButton.h"
#include "food/KivFoodGameGratter.h"
#include "food/KivFoodGameGratterTarget.h"
#include "pizza/KPGameBrush.h"
#include "pizza/KPGameController.h"
#include "pizza/KPGamePageDecorPizza.h"
#include "pizza/KPGamePizza.h"
#include "pizza/KPGamePizzaSauce.h"
#include "pizza/KPGamePizzaToppings.h"
#include "pizza/KPGameScrollSnap.h"
#include "pizza/KPGameScrollToppingItem.h"
#include "platform/render/Camera.h"
#include "platform/scene/SceneObject.h"
#include "ui/KivHudScrollGroup.h"

namespace PizzaApp::Autoplay {

namespace {

using Kiv::Pizza::KPGamePageDecorPizza;
using Platform::Vec2;

// Painting: two strokes, the upper half of the pizza and then the lower, each a zigzag of rows 0.8 units
// apart across the sauce area, 4 s a stroke. The brush's tip is 1.2 units below the finger.
constexpr float PaintRowStep = 0.8f;
// Half the length of a row: each one runs from 2.9 left of the centre to 2.9 right of it.
constexpr float PaintHalfWidth = 2.9f;
constexpr float PaintSeconds = 4;
// Subtracted from the point the tip should reach to get the finger's place: for a tip at (0, 0)
// the finger goes to (0, 1.2).
constexpr Vec2 TipBelowFinger{0, -1.2f};
// Grating: a zigzag of rows a unit apart over the pizza, the block a unit below the finger, 5 s.
constexpr float GrateRowStep = 1;
constexpr float GrateHalfWidth = 2.8f;
constexpr float GrateSeconds = 5;
// Used like TipBelowFinger, for the grater: the finger stays one unit above the row being grated.
constexpr Vec2 BlockBelowFinger{0, -1};
// Pieces lie within this radius of the pizza's middle, spread like seeds in a sunflower.
constexpr float PieceRadius = 2.9f;
// In radians, about 137.5 degrees. Turning by this angle from piece to piece keeps neighbours from
// lining up in spokes.
constexpr float GoldenAngle = 2.39996f;

KPGamePageDecorPizza* Decor(Session& s) {
    return s.Find<KPGamePageDecorPizza>(true);
}

Vec2 PosOf(const Platform::Component& c) {
    return c.GetTransform().Position().XY();
}

// Rows from `top` down to `bottom` (offsets from the centre), left to right and back.
std::vector<Vec2> Zigzag(Vec2 centre, float top, float bottom, float step, float halfWidth, Vec2 shift) {
    // Gives two points a row. For the upper half of a pizza at the origin the finger starts at
    // (-2.9, 4) and crosses to (2.9, 4), then comes back from (2.9, 3.2) to (-2.9, 3.2).
    std::vector<Vec2> path;
    bool leftToRight = true;
    // The small margin keeps the last row when repeated subtraction lands a hair below `bottom`.
    // From -0.4 to -2.8 in steps of 0.8 there are 4 rows, and the last would depend on rounding
    // without it. `step` must be above 0 or the loop would not end.
    for (float y = top; y >= bottom - 1e-3f; y -= step) {
        float from = leftToRight ? -halfWidth : halfWidth;
        path.push_back(centre + Vec2(from, y) - shift);
        path.push_back(centre + Vec2(-from, y) - shift);
        // Starting the next row on the side where this one ended keeps the move between rows
        // short, with no diagonal back across the pizza.
        leftToRight = !leftToRight;
    }
    return path;
}

std::string InsidePizza(const Kiv::Pizza::KPGamePizza& pizza, Vec2 p, const std::string& what) {
    // Tests against the box around the pizza's main sprite, not its outline. The point borrows the
    // box's own z, so only x and y decide.
    Platform::Bounds box = pizza.srMain->Bounds();
    if (!box.Contains({p, box.center.z})) return what + " lies off the pizza";
    return {};
}

// A null button counts as not shown. One that is still moving is refused as well, so a tap is
// aimed at a button at rest.
std::string ButtonShown(const Kiv::Food::KivFoodGameButton* button, const std::string& what) {
    if (!button || !button->Object().IsActiveInHierarchy()) return "the " + what + " button is not shown";
    if (button->IsMoving()) return "the " + what + " button is still coming";
    return {};
}

Step PizzaAndPanArrive(std::shared_ptr<GamePlay> g) {
    return {"the pizza and the pan arrive and the brush dips into the sauce", nullptr,
            [g](Session& s) -> std::string {
                if (std::string why = PageShown(s, *g, "decorating"); !why.empty()) return why;
                auto* page = Decor(s);
                // The pizza is the same object the earlier pages worked on, so it must now hang
                // directly on this page as well as stand in its place.
                if (page->pizza->Object().Parent() != &page->Object())
                    return "the pizza was not handed to the decorating page";
                if (!IsAt(page->pizza->GetTransform(), PosOf(*page->pizzaPos)))
                    return "the pizza has not arrived";
                // The pan is optional, and its tests are left out without one. The pizza's and the
                // brush's are made in any case.
                if (page->pan) {
                    if (page->pan->Object().Parent() != &page->Object())
                        return "the pan was not handed to the decorating page";
                    if (!IsAt(page->pan->GetTransform(), PosOf(*page->panPos)))
                        return "the pan has not arrived";
                }
                if (page->pan && std::abs(page->pan->GetTransform().LocalScale().x -
                                          KPGamePageDecorPizza::PanScale) > 1e-4f)
                    return "the pan is not drawn smaller beside the pizza";
                const Kiv::Pizza::KPGamePizzaSauce* sauce = page->pizza->sauce;
                // The mask and the sauce area must use the very same sprite, because that is what
                // trims the paint to the pizza's shape. A mask without a sprite is refused before
                // the two are compared.
                if (!sauce->spriteMask->sprite || sauce->spriteMask->sprite != page->pizza->srSauce->sprite)
                    return "the paint would not keep to the pizza's sauce area";
                // The next step drags the brush, so it must have finished its dip, be free to hold
                // and carry some sauce.
                if (page->brush->IsSwinging() || page->brush->Disabled()) return "the brush is still dipping";
                if (page->brush->Fill() <= 0) return "the brush took up no sauce";
                if (std::string why = FingerShown(s); !why.empty()) return why;
                s.SetNote("the brush is loaded with " + ColorText(page->brush->srPaint->color));
                return {};
            },
            6, "29-brush-dipped"};
}

Step PaintStroke(std::shared_ptr<GamePlay> g, int stroke) {
    bool upper = stroke == 1;
    return {
        std::string("paint sauce on the ") + (upper ? "upper" : "lower") + " half of the pizza",
        [upper](Session& s) -> std::string {
            auto* page = Decor(s);
            Vec2 centre = PosOf(*page->pizza);
            // The rows of both strokes make one even pattern: 2.8, 2, 1.2 and 0.4 for the upper,
            // then -0.4, -1.2, -2 and -2.8 for the lower. The upper stroke's bottom of 0 just ends
            // it before -0.4.
            float top = upper ? 2.8f : -0.4f, bottom = upper ? 0 : -2.8f;
            return s.Drag(page->brush->Object(),
                          Zigzag(centre, top, bottom, PaintRowStep, PaintHalfWidth, TipBelowFinger),
                          PaintSeconds);
        },
        [g, upper](Session& s) -> std::string {
            // The stroke itself takes 4 of the step's 6 seconds; the other 2 are for the brush to
            // return to the pan.
            if (s.FingerDown()) return "the finger is still painting";
            auto* page = Decor(s);
            const auto* sauce = page->pizza->sauce;
            const auto& stamps = sauce->Brushes();
            // The list holds the stamps of both strokes, so the second subtracts what the first
            // one left. If that was 20, the second stroke needs at least 32 in all.
            std::size_t before = upper ? 0 : static_cast<std::size_t>(g->stamps);
            if (stamps.size() < before + 12)
                return "only " + std::to_string(stamps.size() - before) + " stamps of sauce were painted";
            Platform::Color sauceColor = Controller(s)->SelectedSauceColor.Value();
            // Goes through the stamps of earlier strokes too: paint already on the pizza must keep
            // its place and colour while more is added. Stamped()[i] is the place recorded for
            // stamp i, so both lists have to run in step.
            for (std::size_t i = 0; i < stamps.size(); ++i) {
                const Platform::SpriteRenderer* stamp = stamps[i];
                Vec2 at = stamp->GetTransform().Position().XY();
                if (Vec2::Distance(at, sauce->Stamped()[i]) > Near)
                    return "a stamp painted earlier has moved";
                if (std::string why = InsidePizza(*page->pizza, at, "a stamp"); !why.empty()) return why;
                if (!SameColor(stamp->color, sauceColor))
                    return "a stamp is " + ColorText(stamp->color) + ", not the sauce's " +
                           ColorText(sauceColor);
            }
            // Without a pan the brush goes back to the place where the pan would stand.
            Vec2 pan = page->pan ? PosOf(*page->pan) : PosOf(*page->panPos);
            if (page->brush->IsMoving() || page->brush->Disabled() || !IsAt(page->brush->GetTransform(), pan))
                return "the brush is not back in the pan";
            // Written only once every test has passed, so the lower stroke starts counting from a
            // finished upper one.
            g->stamps = static_cast<int>(stamps.size());
            s.SetNote(std::to_string(stamps.size()) + " stamps of sauce on the pizza");
            return {};
        },
        PaintSeconds + 2, upper ? "30-painting" : "31-painted"};
}

Step SkipPainting() {
    return {"press skip: painting is over and the grater comes",
            [](Session& s) -> std::string {
                auto* page = Decor(s);
                // The action is done once, with no waiting, so the button must be in already.
                // Asking first gives a clear message instead of a tap that goes nowhere.
                if (std::string why = ButtonShown(page->btnSkip, "skip"); !why.empty()) return why;
                return s.Tap(page->btnSkip->Object());
            },
            [](Session& s) -> std::string {
                auto* page = Decor(s);
                // The pan and the brush leave to the same spot, where the grater will go later.
                Vec2 left = PosOf(*page->leftDonePos);
                if (page->pan && !IsAt(page->pan->GetTransform(), left)) return "the pan has not left";
                if (!IsAt(page->brush->GetTransform(), left)) return "the brush has not left";
                // Grate plans its path around the origin, so both the pizza and the grater have to
                // be there before it starts.
                if (!IsAt(page->pizza->GetTransform(), {0, 0})) return "the pizza is not in the middle";
                if (!IsAt(page->gratter->GetTransform(), {0, 0}) || page->gratter->IsMoving())
                    return "the grater has not come to the pizza";
                // A grater that has arrived may still be locked. Waiting here keeps the drag of
                // the next step from being lost.
                if (page->gratter->Disabled()) return "the grater cannot be held";
                return {};
            },
            4, "32-grater"};
}

Step Grate() {
    return {"grate cheese over the pizza",
            [](Session& s) -> std::string {
                auto* page = Decor(s);
                // Rows at 2.5, 1.5, 0.5, -0.5, -1.5 and -2.5 make 12 points. The finger begins at
                // (-2.8, 3.5) for a block at (-2.8, 2.5).
                return s.Drag(page->gratter->Object(),
                              Zigzag({0, 0}, 2.5f, -2.5f, GrateRowStep, GrateHalfWidth, BlockBelowFinger),
                              GrateSeconds);
            },
            [](Session& s) -> std::string {
                auto* page = Decor(s);
                const auto& pieces = page->pizza->cheese->Pieces();
                // A lower bound, not an exact number. Every heap that fell is then tested, so a
                // single one beside the pizza fails the step.
                if (pieces.size() < 15)
                    return "only " + std::to_string(pieces.size()) + " heaps of cheese fell";
                for (const auto* piece : pieces)
                    if (std::string why = InsidePizza(*page->pizza, PosOf(*piece), "cheese"); !why.empty())
                        return why;
                // The 15 heaps may be there before the stroke ends. Waiting for the finger to lift
                // keeps the next tap from coming in the middle of a drag.
                if (s.FingerDown()) return "the finger is still grating";
                s.SetNote(std::to_string(pieces.size()) + " heaps of cheese on the pizza");
                return {};
            },
            GrateSeconds + 2, "33-grated"};
}

Step SkipGrating() {
    // The same skip button as after painting: the first press brings the grater, this one sends it
    // away.
    return {"press skip: grating is over, the toppings come and the bake button",
            [](Session& s) -> std::string { return s.Tap(Decor(s)->btnSkip->Object()); },
            [](Session& s) -> std::string {
                auto* page = Decor(s);
                if (!IsAt(page->gratter->GetTransform(), PosOf(*page->leftDonePos)))
                    return "the grater has not left";
                // The strip must have stopped sliding, since the next steps work out their taps
                // and swipes from where its items are.
                if (page->scrollTopping->IsSliding() || !page->IsToppingTime())
                    return "the toppings are not in";
                // Skip has to go as bake comes: from here on the only way forward is to bake.
                if (page->btnSkip->Object().IsActiveInHierarchy()) return "the skip button still shows";
                if (std::string why = ButtonShown(page->btnBake, "bake"); !why.empty()) return why;
                return {};
            },
            3, "34-toppings"};
}

// Gives the first item with the id, or null when the strip has none. BringTopping tests for null,
// and the later calls for the same id rely on that.
Kiv::Pizza::KPGameScrollToppingItem* ToppingItem(Session& s, const std::string& id) {
    for (auto* item : s.World().FindComponents<Kiv::Pizza::KPGameScrollToppingItem>(true))
        if (item->id == id) return item;
    return nullptr;
}

// Finds the item by its address and answers the index of its group, or -1 when it is in no group.
int GroupOf(const Kiv::Pizza::KPGameScrollSnap& strip, const Kiv::Pizza::KPGameScrollToppingItem& item) {
    for (std::size_t i = 0; i < strip.Groups().size(); ++i)
        for (const auto* other : strip.Groups()[i]->Items())
            if (other == &item) return static_cast<int>(i);
    return -1;
}

Step BringTopping(const std::string& id) {
    return {"bring the " + id + " into view on the strip",
            [id](Session& s) -> std::string {
                auto* strip = Decor(s)->scrollTopping;
                auto* item = ToppingItem(s, id);
                if (!item) return "the strip has no " + id;
                int group = GroupOf(*strip, *item);
                // A topping already in view needs no swipe; the action does nothing and the check
                // then passes on its own.
                if (group == strip->CurScrollIdx()) return {};
                // The direction is 1 towards a higher group index and -1 towards a lower one: from
                // group 0 to an item in group 1 it is 1.
                return s.Swipe(*strip, group > strip->CurScrollIdx() ? 1 : -1);
            },
            [id](Session& s) -> std::string {
                auto* strip = Decor(s)->scrollTopping;
                if (GroupOf(*strip, *ToppingItem(s, id)) != strip->CurScrollIdx())
                    return "the strip shows another group";
                // The index may already name the right group while the strip is still moving.
                // ChooseTopping taps at the item's position, so every group must be at rest first.
                for (auto* group : strip->Groups())
                    if (group->IsGliding()) return "the strip is still gliding";
                return {};
            },
            2, ""};
}

Step ChooseTopping(std::shared_ptr<GamePlay> g, const std::string& id, int number) {
    return {"choose the topping " + id,
            [id](Session& s) -> std::string { return TapWorld(s, PosOf(*ToppingItem(s, id))); },
            [g, id](Session& s) -> std::string {
                if (Controller(s)->SelectedTopping.Value() != id)
                    return "the topping chosen is \"" + Controller(s)->SelectedTopping.Value() + "\"";
                // Exactly the items with this id may be marked: the new one must be, and the one
                // chosen before must have lost its mark.
                for (auto* item : s.World().FindComponents<Kiv::Pizza::KPGameScrollToppingItem>(true))
                    if (item->IsSelected() != (item->id == id))
                        return "the strip marks " + item->id +
                               (item->IsSelected() ? " as chosen" : " as not chosen");
                // The finger that shows how to place a piece is wanted only until the first piece
                // lies on the pizza, so it is not asked for with later toppings.
                if (g->pieces == 0) return FingerShown(s);
                return {};
            },
            2, "35-topping-" + std::to_string(number)};
}

// The k-th piece of the game, the n-th of this topping (both from 0).
Step PlacePiece(std::shared_ptr<GamePlay> g, const std::string& id, int k, int n, int total, bool last) {
    return {"tap the pizza: a piece of " + id + " (" + std::to_string(k + 1) + " of " +
                std::to_string(total) + ")",
            [k, total](Session& s) -> std::string {
                // The square root gives each piece an equal share of the disc, so they do not
                // crowd in the middle. With 10 pieces, piece 0 lies 0.65 from the centre and piece
                // 9 lies 2.83, inside the 2.9 of PieceRadius.
                float r = PieceRadius * std::sqrt((static_cast<float>(k) + 0.5f) / static_cast<float>(total));
                float a = GoldenAngle * static_cast<float>(k);
                Vec2 at = PosOf(*Decor(s)->pizza) + Vec2(r * std::cos(a), r * std::sin(a));
                return TapWorld(s, at);
            },
            [g, id, k, n](Session& s) -> std::string {
                auto* page = Decor(s);
                const auto* toppings = page->pizza->toppings;
                // Counts the pieces of all toppings together, so it uses k and not n: one tap,
                // exactly one piece more.
                if (static_cast<int>(toppings->Items().size()) != k + 1)
                    return std::to_string(toppings->Items().size()) + " pieces lie on the pizza";
                std::vector<std::string> options = Controller(s)->GetToppingOptions(id);
                // A topping without variants uses its own id as the picture. This also keeps the
                // list from being empty, which the remainder below needs.
                if (options.empty()) options.push_back(id);
                // The variants take turns in order: with 3 of them, pieces 0 to 4 of a topping
                // show variants 0, 1, 2, 0 and 1.
                std::string expected = "toppings/" + options[static_cast<std::size_t>(n) % options.size()];
                const Platform::SpriteRenderer* piece = toppings->Items().back();
                if (std::string why = SpriteIs(piece, expected, "the new piece"); !why.empty()) return why;
                if (std::string why = InsidePizza(*page->pizza, PosOf(*piece), "the piece"); !why.empty())
                    return why;
                // Later pieces must be drawn over earlier ones, so the sorting order has to rise
                // strictly. The very first piece has nothing to be compared with.
                if (k > 0 &&
                    piece->sortingOrder <= toppings->Items()[static_cast<std::size_t>(k) - 1]->sortingOrder)
                    return "the new piece lies under the one before";
                // Tells ChooseTopping for the next topping that placing has begun and the finger
                // is no longer due.
                g->pieces = k + 1;
                if (Controller(s)->tutorFinger->Object().IsActiveInHierarchy())
                    return "the finger still shows";
                s.SetNote(piece->sprite->ResourcePath());
                return {};
            },
            1, last ? "36-pieces-" + id : ""};
}

Step PressBake(std::shared_ptr<GamePlay> g) {
    return {"press bake: the pizza goes to the oven",
            [](Session& s) -> std::string {
                auto* page = Decor(s);
                if (std::string why = ButtonShown(page->btnBake, "bake"); !why.empty()) return why;
                return s.Tap(page->btnBake->Object());
            },
            [g](Session& s) -> std::string {
                auto* page = Decor(s);
                // Leaving has three sides: the page asked to move on, it takes no more pieces, and
                // its button is gone. The next page is looked for last.
                if (!page->HasLeft()) return "the game was not asked to move on";
                if (!page->pizza->toppings->IsDisabled()) return "pieces can still be placed";
                if (page->btnBake->Object().IsActiveInHierarchy()) return "the bake button still shows";
                return PageShown(s, *g, "baking");
            },
            3, "37-bake"};
}

}  // namespace

std::vector<Step> DecorPageSteps(std::shared_ptr<GamePlay> g) {
    std::vector<Step> steps{PizzaAndPanArrive(g)};
    // A quick game skips painting and grating at once.
    if (!g->choices.quickDecor) {
        steps.insert(steps.end(), {PaintStroke(g, 1), PaintStroke(g, 2)});
    } else {
        // Needed only here: in a full game the two strokes give the button time to come, while a
        // quick one would press skip at once, and that press does not wait.
        steps.push_back({"the skip button comes", nullptr,
                         [](Session& s) { return ButtonShown(Decor(s)->btnSkip, "skip"); }, 6, ""});
    }
    steps.push_back(SkipPainting());
    if (!g->choices.quickDecor) steps.push_back(Grate());
    steps.push_back(SkipGrating());
    const std::vector<std::string>& toppings = g->choices.toppings;
    int total = g->choices.pieces;
    // Runs on over all toppings, as it sets a piece's place in the spiral and its number on the
    // pizza, while n starts at 0 for each topping and picks the picture.
    int k = 0;
    for (std::size_t t = 0; t < toppings.size(); ++t) {
        steps.push_back(BringTopping(toppings[t]));
        steps.push_back(ChooseTopping(g, toppings[t], static_cast<int>(t) + 1));
        // An early bake: the button pressed as soon as the first topping is chosen, before any piece.
        if (g->choices.earlyBake) break;
        // The pieces are shared out among the toppings, the first ones taking what is left over.
        int share = total / static_cast<int>(toppings.size()) +
                    (static_cast<int>(t) < total % static_cast<int>(toppings.size()) ? 1 : 0);
        // With 10 pieces and 3 toppings the shares are 4, 3 and 3, which always add up to the
        // total. With fewer pieces than toppings the later shares are 0, and those toppings are
        // chosen but not placed.
        for (int n = 0; n < share; ++n, ++k)
            steps.push_back(PlacePiece(g, toppings[t], k, n, total, n == share - 1));
    }
    // Added in every case, after an early bake as well, so the page ends with the pizza on its way
    // to the oven.
    steps.push_back(PressBake(g));
    return steps;
}

}  // namespace PizzaApp::Autoplay
