/*
 * Builds the steps that work the rolling, chopping and frying stations by touch and check after
 * each touch that the station answered. A step pairs an action with a check; the check returns an
 * empty text once the screen is as expected and otherwise the reason it is not, and a step with a
 * null action just watches. The steps share no state: each lambda captures at most its numbers and
 * looks the station up again through ShownStation. The last step at a station ends in
 * WayOnOffered, because the step after it leaves by the way on.
 */
#include "app/autoplay/KitchenPrepSteps.h"

#include <string>

#include "app/autoplay/KitchenStationSteps.h"
#include "app/autoplay/Session.h"
#include "food/KivFoodGameChoppable.h"
#include "food/KivFoodGameFryingIngredBase.h"
#include "food/KivFoodGameFryingIngredPourable.h"
#include "food/kitchen/KivKitchenChopPage.h"
#include "food/kitchen/KivKitchenFryPage.h"
#include "food/kitchen/KivKitchenRollPage.h"
#include "food/kitchen/KivKitchenShowroom.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/SceneObject.h"

namespace PizzaApp::Autoplay {

namespace {

using Kiv::Food::Kitchen::KivKitchenChopPage;
using Kiv::Food::Kitchen::KivKitchenFryPage;
using Kiv::Food::Kitchen::KivKitchenRollPage;

// Proves the starting look before RollFlat touches anything; without it a dough that was flat from
// the start would pass as rolled.
Step RollShown() {
    return {"a ball of dough lies under the rolling pin", nullptr,
            [](Session& s) -> std::string {
                auto* page = ShownStation<KivKitchenRollPage>(s);
                if (!page || !page->pin || !page->dough) return "the rolling station is not shown";
                // The picture is compared by its resource path, so renaming the art breaks this
                // step and the one in RollFlat.
                if (PictureOf(page->dough->GetComponent<Platform::SpriteRenderer>()) != "rolling/dough_1")
                    return "the dough is not a ball";
                return {};
            },
            2, "roll-1-ball"};
}

Step RollFlat() {
    return {"roll the pin up and down until the dough is flat",
            [](Session& s) -> std::string {
                auto* page = ShownStation<KivKitchenRollPage>(s);
                if (!page) return "the rolling station is not shown";
                // The rub runs between the pin's own limits, so moving them in the scene moves the
                // gesture too. Only their heights are used; x is fixed at 0.
                Platform::Vec2 low{0, page->pin->bottomLimit->Position().y};
                Platform::Vec2 high{0, page->pin->topLimit->Position().y};
                return s.Rub(page->pin->Object(), low, high, 8, 6);
            },
            [](Session& s) -> std::string {
                auto* page = ShownStation<KivKitchenRollPage>(s);
                // CurSprite counts from 0 and the pictures from 1, so a dough at CurSprite 1 is
                // reported as look 2, which is dough_2.
                if (!page->dough->IsDone.Value())
                    return "the dough is not flat yet (look " + std::to_string(page->dough->CurSprite() + 1) +
                           ")";
                if (PictureOf(page->dough->GetComponent<Platform::SpriteRenderer>()) != "rolling/dough_4")
                    return "the dough does not look flat";
                // Dough and pin finish separately: the dough can be flat while the pin still rolls
                // or travels home, and the way on is asked for after both have ended.
                if (!page->pin->IsDone.Value()) return "the pin still rolls";
                if (page->pin->IsMoving()) return "the pin is still on its way home";
                return WayOnOffered(s, *page);
            },
            8, "roll-2-flat"};
}

// Waits for a food that is ready, not just present, since the first ChopSlice drags the knife
// straight away.
Step ChopShown() {
    return {"the first food comes to the board", nullptr,
            [](Session& s) -> std::string {
                auto* page = ShownStation<KivKitchenChopPage>(s);
                if (!page || !page->board || !page->knife) return "the chopping station is not shown";
                auto* food = page->board->CurChoppable();
                if (!food || !food->IsReady.Value()) return "no food lies ready on the board";
                return {};
            },
            2, "chop-1-first"};
}

// One release of the knife cuts one slice; the knife is free again once the slice has fallen away.
Step ChopSlice(int n, int total) {
    return {"drag the knife and let go: slice " + std::to_string(n) + " of " + std::to_string(total),
            [](Session& s) -> std::string {
                auto* page = ShownStation<KivKitchenChopPage>(s);
                if (!page) return "the chopping station is not shown";
                // The path is relative to where the knife lies now, up and to the left in two
                // moves, so it does not depend on the knife's place in the scene.
                Platform::Vec2 from = WorldAt(*page->knife);
                return s.Drag(page->knife->Object(),
                              {from + Platform::Vec2(-1, 1), from + Platform::Vec2(-2, 2)}, 0.3f);
            },
            [n, total](Session& s) -> std::string {
                auto* page = ShownStation<KivKitchenChopPage>(s);
                // Slices are summed over the foods on the board, because n runs on from one food
                // to the next. CurPart is an index, so one is added: foods at 2, 0 and -1 give 3 +
                // 1 + 0 = 4 slices.
                int cut = 0;
                for (auto* food : page->board->Choppables()) cut += food->CurPart() + 1;
                if (cut < n) return std::to_string(cut) + " slices are cut, not " + std::to_string(n);
                // The last slice is judged by the board being done; the tests below would ask for
                // another food to cut, which is not wanted then.
                if (n == total) {
                    if (!page->board->IsDone.Value()) return "the board is not done";
                    return WayOnOffered(s, *page);
                }
                // Knife and food must both be at rest before the step passes, because the next
                // ChopSlice reads the knife's position at once and would start from a moving
                // point.
                if (page->knife->IsChopping.Value() || page->knife->Disabled() || page->knife->IsMoving())
                    return "the knife is not ready for the next cut";
                auto* food = page->board->CurChoppable();
                if (!food || !food->IsReady.Value() || food->IsMoving())
                    return "no food lies ready on the board";
                return {};
            },
            4, n == total ? "chop-3-all-chopped" : (n == 2 ? "chop-2-two-slices" : "")};
}

Step FryShown() {
    return {"the raw ingredients slide in beside the pan", nullptr,
            [](Session& s) -> std::string {
                auto* page = ShownStation<KivKitchenFryPage>(s);
                if (!page || !page->pan) return "the frying station is not shown";
                if (page->pan->Ingreds().empty()) return "there is nothing to fry";
                // The slide must be over and an ingredient must stand at x -16 or further right,
                // so that the drags in FryIngredient start from places on the screen.
                if (page->pan->IsLerping()) return "the ingredients are still sliding in";
                for (auto* ingred : page->pan->Ingreds())
                    if (WorldAt(*ingred).x < -16) return "an ingredient is off the screen";
                return {};
            },
            2, "fry-1-raw"};
}

// The index i counts from 0 while the step's name counts from 1: i = 0 of 4 reads "ingredient 1 of
// 4".
Step FryIngredient(int i, int total) {
    return {"drag ingredient " + std::to_string(i + 1) + " of " + std::to_string(total) + " into the pan",
            [i](Session& s) -> std::string {
                auto* page = ShownStation<KivKitchenFryPage>(s);
                if (!page || static_cast<int>(page->pan->Ingreds().size()) <= i)
                    return "the ingredient is not shown";
                auto* ingred = page->pan->Ingreds()[static_cast<std::size_t>(i)];
                return s.Drag(ingred->Object(), {WorldAt(*page->pan) + Platform::Vec2(-1, 0)}, 0.5f);
            },
            [i, total](Session& s) -> std::string {
                auto* page = ShownStation<KivKitchenFryPage>(s);
                auto* ingred = page->pan->Ingreds()[static_cast<std::size_t>(i)];
                if (!ingred->IsInPan.Value() || ingred->IsPouring.Value()) return "it is not in the pan yet";
                // An ingredient without a ready sprite skips this test; one that has it must show
                // exactly that picture in the pan.
                if (ingred->sprReady && PictureOf(ingred->RendererInPan) != ingred->sprReady->ResourcePath())
                    return "it does not look cooked";
                if (ingred->RendererInPan->color.a < 0.99f) return "it has not faded in";
                // A pourable ingredient has more to finish: its pour particle must be gone and its
                // bottle must have moved out to x -17 or beyond. Other ingredients fail the cast
                // and skip this.
                if (auto* oil = dynamic_cast<Kiv::Food::KivFoodGameFryingIngredPourable*>(ingred)) {
                    if (oil->PourParticle()) return "the oil still pours";
                    if (oil->srPour->GetTransform().Position().x > -17) return "the bottle has not left";
                }
                if (i + 1 == total) return WayOnOffered(s, *page);
                return {};
            },
            5, i + 1 == total ? "fry-3-all-in" : (i == 0 ? "fry-2-oil" : "")};
}

}  // namespace

// The 8 slices and 4 ingredients are fixed here and must match the stations' content. If the board
// held nine slices, it would not be done after ChopSlice(8, 8) and the run would stop there.
std::vector<Step> KitchenPrepSteps() {
    std::vector<Step> steps{TapNextStation("roll"), RollShown(), RollFlat(), TapNextStation("chop"),
                            ChopShown()};
    for (int n = 1; n <= 8; ++n) steps.push_back(ChopSlice(n, 8));
    steps.push_back(TapNextStation("fry"));
    steps.push_back(FryShown());
    for (int i = 0; i < 4; ++i) steps.push_back(FryIngredient(i, 4));
    return steps;
}

}  // namespace PizzaApp::Autoplay
