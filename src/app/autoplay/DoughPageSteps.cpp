/*
 * Builds the steps that play the dough page, from the game scene opening to the shaping page
 * showing dough of the right colour. A step has a name, an action (null when it only waits), a
 * check that returns an empty string on success and otherwise says what is amiss, a time in
 * seconds and a screenshot name, which may be empty. The steps share one GamePlay: the first
 * starts its record of pages, the flavour steps add what was chosen, and the last check works out
 * the expected colour from it. Order matters, as a step starts from the state the previous one
 * left.
 */
#include "app/autoplay/GameSteps.h"

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "app/autoplay/GameSteps.h"
#include "app/autoplay/Session.h"
#include "food/KivFoodGameButton.h"
#include "food/KivFoodGameStirrerBase.h"
#include "pizza/KPGameBowlStirable.h"
#include "pizza/KPGameController.h"
#include "pizza/KPGameMixBowl.h"
#include "pizza/KPGameMixBowlIngred.h"
#include "pizza/KPGameMixIngred.h"
#include "pizza/KPGamePageMixing.h"
#include "pizza/KPGamePageShaping.h"
#include "pizza/KPGamePizza.h"
#include "pizza/KPGamePizzaDough.h"
#include "pizza/KPGameScrollDoughMixerItem.h"
#include "pizza/KPGameScrollSnap.h"
#include "platform/render/Camera.h"
#include "platform/scene/SceneObject.h"
#include "services/KivSceneLoader.h"
#include "ui/KivHudScrollGroup.h"
#include "ui/KivHudTutorFinger.h"

namespace PizzaApp::Autoplay {

namespace {

using Kiv::Pizza::KPGameController;
using Platform::Color;
using Platform::Vec2;

// Ids in the order they are tapped. The place in this list gives the count expected in the bowl:
// after oil, the third, it must hold 3.
constexpr const char* Ingredients[] = {"flour", "water", "oil", "salt"};
// Stirring: round the bowl a little inside its rim, long enough for four periods of 1.2 s.
constexpr float StirRadius = 2.6f;
constexpr float StirTurns = 6;
// Six turns in 5.6 s is about 0.93 s a turn. The four periods take 4.8 s, which leaves 0.8 s to
// spare.
constexpr float StirSeconds = 5.6f;

Kiv::Pizza::KPGamePageMixing* Mixing(Session& s) {
    return s.Find<Kiv::Pizza::KPGamePageMixing>(true);
}
// Reaches the pizza through the shaping page, which must exist by then. DoughReady calls this only
// after PageShown has confirmed the change to that page.
Kiv::Pizza::KPGamePizza* Pizza(Session& s) {
    return s.Find<Kiv::Pizza::KPGamePageShaping>(true)->pizza;
}

// Searches afresh at each call, so no step keeps a pointer from one moment to the next. Null when
// no ingredient has the id.
Kiv::Pizza::KPGameMixIngred* Ingredient(Session& s, const std::string& id) {
    for (auto* ingred : s.World().FindComponents<Kiv::Pizza::KPGameMixIngred>(true))
        if (ingred->id == id) return ingred;
    return nullptr;
}

Kiv::Pizza::KPGameScrollDoughMixerItem* FlavorItem(Session& s, const std::string& id) {
    for (auto* item : s.World().FindComponents<Kiv::Pizza::KPGameScrollDoughMixerItem>(true))
        if (item->id == id) return item;
    return nullptr;
}

Step GameOpens(std::shared_ptr<GamePlay> g) {
    return {"the game opens on the dough page", nullptr,
            [g](Session& s) -> std::string {
                if (s.World().ActiveSceneName() != "Game")
                    return "the scene is \"" + s.World().ActiveSceneName() + "\"";
                KPGameController* gc = Controller(s);
                if (!gc || gc->Pages().empty()) return "the game has no pages";
                // Entered only while the record is empty, so running the check again neither adds
                // the page twice nor subscribes twice. The page already open is added by hand
                // because the handler hears only of later changes.
                if (g->pages.empty()) {
                    g->pages.push_back(gc->Pages()[static_cast<std::size_t>(gc->CurPage())]->id);
                    gc->OnChangePage += [g](const std::string& id) { g->pages.push_back(id); };
                }
                // Must follow the recording above, since PageShown compares the last recorded id
                // with the one asked for.
                if (std::string why = PageShown(s, *g, "mixing"); !why.empty()) return why;
                if (gc->btnBack && gc->btnBack->Object().IsActiveInHierarchy())
                    return "the home button shows on the dough page";
                auto* loader = s.System<Kiv::KivSceneLoader>();
                if (loader && loader->Object().IsActiveInHierarchy())
                    return "the loader still covers the game";
                return {};
            },
            6, "07-game"};
}

// Has no action. The first ingredient that is missing or not yet ready is the one reported, and
// all four must be ready because the following steps press and tap them.
Step IngredientsArrive() {
    return {"the basic ingredients arrive beside the bowl", nullptr,
            [](Session& s) -> std::string {
                for (const char* id : Ingredients) {
                    auto* ingred = Ingredient(s, id);
                    if (!ingred) return std::string("there is no ") + id;
                    if (!ingred->IsReady.Value()) return std::string("the ") + id + " has not arrived";
                }
                return {};
            },
            4, "08-ingredients"};
}

// Has to run before the flour is tapped: it expects an empty bowl and a flour that is unused and
// can still be tapped afterwards.
Step ReleaseBeside() {
    return {"a press on the flour released beside it leaves the flour on the table",
            [](Session& s) -> std::string {
                auto* flour = Ingredient(s, "flour");
                if (!flour) return "there is no flour";
                // Four world units above the flour: from (-3, 1) the finger goes to (-3, 5) and
                // lets go there.
                Vec2 beside = flour->GetTransform().Position().XY() + Vec2(0, 4);
                return s.Drag(flour->Object(), {beside}, 0.3f);
            },
            [](Session& s) -> std::string {
                auto* flour = Ingredient(s, "flour");
                if (flour->IsSelected() || !flour->CanTap()) return "the flour was used";
                // A scale back at 1, within 0.0001, is the sign that the press has ended.
                if (std::abs(flour->GetTransform().LocalScale().x - 1) > 1e-4f)
                    return "the flour stayed pressed";
                auto* bowl = s.Find<Kiv::Pizza::KPGameMixBowl>(true);
                if (bowl && bowl->AddedCount() != 0) return "something went into the bowl";
                return {};
            },
            2, ""};
}

// `count` is what the bowl must hold after this tap, this ingredient included: 1 for the flour, 4
// for the salt.
Step TapIngredient(const std::string& id, int count) {
    return {"tap the " + id + " into the bowl",
            [id](Session& s) -> std::string {
                auto* ingred = Ingredient(s, id);
                if (!ingred) return "there is no " + id;
                return s.Tap(ingred->Object());
            },
            [id, count](Session& s) -> std::string {
                auto* ingred = Ingredient(s, id);
                if (!ingred->IsSelected()) return "the " + id + " was not used";
                auto* bowl = s.Find<Kiv::Pizza::KPGameMixBowl>(true);
                if (!bowl || bowl->AddedCount() != count)
                    return "the bowl holds " + std::to_string(bowl ? bowl->AddedCount() : 0) + " ingredients";
                // The count can be right while the picture is still hidden or partly transparent,
                // so the bowl's own entry must also be active with its alpha at 1.
                for (auto* inBowl : bowl->Ingreds())
                    if (inBowl->id == id &&
                        (!inBowl->Object().IsActiveInHierarchy() || inBowl->Renderer()->color.a < 1))
                        return "the " + id + " does not show in the bowl yet";
                // The object tapped on the table is a different one from the entry in the bowl,
                // and the step ends only when it has come to rest too.
                if (ingred->IsMoving()) return "the " + id + " is still going aside";
                return {};
            },
            3, count == 1 ? "09-first-ingredient" : ""};
}

Step WhiskArrives() {
    return {"the whisk comes to the bowl and the finger shows how to stir", nullptr,
            [](Session& s) -> std::string {
                auto* page = Mixing(s);
                if (!page || !page->stirrer || !page->stirBowlPos) return "the dough page has no whisk";
                if (!IsAt(page->stirrer->GetTransform(), page->stirBowlPos->Position().XY()))
                    return "the whisk is not at the bowl";
                // The next step drags the whisk, so being at the bowl is not enough: it must also
                // accept a hold.
                if (page->stirrer->IsDisabled()) return "the whisk cannot be held";
                return FingerShown(s);
            },
            4, "10-whisk"};
}

// Serves both stirrings: the gesture is the same, and `done` decides what must have come of it.
// The step's time is 5.6 + 3 = 8.6 s, so 3 s remain for the result once the gesture is over.
Step Stir(const std::string& name, std::function<std::string(Session&)> done, std::string shot) {
    return {name,
            [](Session& s) -> std::string {
                auto* page = Mixing(s);
                if (!page || !page->stirrer || !page->bowl) return "the dough page has no whisk";
                // Read when the step runs, not when it is built, so the circle goes round the
                // place where the bowl stands at that moment.
                Vec2 centre = page->bowl->GetTransform().Position().XY();
                return s.Stir(page->stirrer->Object(), centre, StirRadius, StirTurns, StirSeconds);
            },
            std::move(done), StirSeconds + 3, std::move(shot)};
}

// The check after the first stirring. The whisk must now be disabled, the reverse of what
// WhiskArrives and PressButton ask, because the strip and its button take over until the choice
// ends.
std::string FlavorsOffered(Session& s) {
    auto* page = Mixing(s);
    if (!page->stirable->IsFirstStepDone.Value()) return "the first stirring is not over";
    if (!page->stirrer->IsDisabled()) return "the whisk can still be held";
    auto* strip = page->scrollMixer;
    if (!strip || strip->IsSliding()) return "the strip has not slid in";
    // Viewport x 0 is the screen's left edge. Turned into world units, it can be compared with the
    // strip's bounds whatever the screen's width.
    float left = Platform::Camera::Main()->ViewportToWorldPoint({0, 0.5f, 0}).x;
    float stripLeft = strip->boundRenderer->Bounds().Min().x;
    // A gap on either side counts: with the edge at -5, a strip starting at -5.01 passes and one
    // at -4.9 fails.
    if (std::abs(stripLeft - left) > Near) return "the strip is not at the screen's left edge";
    if (!page->btnSkip || !page->btnSkip->Object().IsActiveInHierarchy() || page->btnSkip->IsMoving())
        return "the button that ends the choice is not shown";
    return FingerShown(s);
}

Step ChooseFlavor(std::shared_ptr<GamePlay> g, const std::string& id, std::string shot) {
    return {"choose the flavour " + id + " on the strip",
            [id](Session& s) -> std::string {
                auto* item = FlavorItem(s, id);
                if (!item) return "the strip has no " + id;
                if (!item->Object().IsActiveInHierarchy()) return "the " + id + " is not shown";
                return TapWorld(s, item->GetTransform().Position().XY());
            },
            [g, id](Session& s) -> std::string {
                KPGameController* gc = Controller(s);
                bool chosen = false;
                for (const auto& ingred : gc->SelectedDoughIngreds()) chosen = chosen || ingred.id == id;
                if (!chosen) return "the " + id + " was not chosen";
                // Comparing with the last entry keeps a repeated check from recording the flavour
                // twice. It must be recorded before the mean is taken: with strawberry already
                // there, adding vanilla makes the expected colour the midpoint of the two.
                if (g->flavors.empty() || g->flavors.back() != id) g->flavors.push_back(id);
                Color expected = MeanColor(gc->doughIngreds, g->flavors, Color::White());
                if (!SameColor(gc->SelectedDoughColor.Value(), expected))
                    return "the dough colour is " + ColorText(gc->SelectedDoughColor.Value()) + ", not " +
                           ColorText(expected);
                auto* bowl = s.Find<Kiv::Pizza::KPGameMixBowl>(true);
                // The controller's choice and the bowl's contents are separate, so this holds the
                // step until the bowl has as many flavours as were recorded.
                if (static_cast<std::size_t>(bowl->Flavors().size()) != g->flavors.size())
                    return "the " + id + " has not landed in the bowl";
                s.SetNote("dough colour " + ColorText(expected));
                return {};
            },
            3, std::move(shot)};
}

Step SwipeStrip() {
    return {"swipe the strip to the next flavours",
            [](Session& s) -> std::string {
                auto* page = Mixing(s);
                if (!page->scrollMixer) return "there is no strip";
                return s.Swipe(*page->scrollMixer, 1);
            },
            [](Session& s) -> std::string {
                auto* strip = Mixing(s)->scrollMixer;
                if (strip->CurScrollIdx() != 1)
                    return "the strip shows its group " + std::to_string(strip->CurScrollIdx());
                // The index alone does not show that the groups have stopped. The next step taps
                // at an item's current position, which a gliding group would carry away from the
                // finger.
                for (auto* group : strip->Groups())
                    if (group->IsGliding()) return "the strip is still gliding";
                return {};
            },
            2, "13-next-flavours"};
}

Step PressButton() {
    return {"press the button: the flavours are chosen",
            [](Session& s) -> std::string {
                auto* page = Mixing(s);
                if (!page->btnSkip) return "there is no button";
                return s.Tap(page->btnSkip->Object());
            },
            [](Session& s) -> std::string {
                auto* page = Mixing(s);
                if (page->btnSkip->Object().IsActiveInHierarchy()) return "the button is still shown";
                if (page->scrollMixer->IsSliding()) return "the strip is still sliding out";
                float left = Platform::Camera::Main()->ViewportToWorldPoint({0, 0.5f, 0}).x;
                // Here the strip's right edge is tested: all of it must lie left of the screen's
                // edge, give or take Near.
                if (page->scrollMixer->boundRenderer->Bounds().Max().x > left + Near)
                    return "the strip is still in view";
                // The second stirring comes next and needs the whisk enabled again.
                if (page->stirrer->IsDisabled()) return "the whisk cannot be held";
                return {};
            },
            2, ""};
}

// The check after the second stirring. It follows one colour through two objects, the stirred
// dough and the ball on the shaping page, and both must match the mean of the recorded flavours,
// or white when none was recorded.
std::string DoughReady(Session& s, GamePlay& g) {
    if (std::string why = PageShown(s, g, "shaping"); !why.empty()) return why;
    KPGameController* gc = Controller(s);
    Color expected = MeanColor(gc->doughIngreds, g.flavors, Color::White());
    auto* stirable = Mixing(s)->stirable;
    if (!SameColor(stirable->Renderer()->color, expected))
        return "the stirred dough is " + ColorText(stirable->Renderer()->color) + ", not " +
               ColorText(expected);
    auto* pizza = Pizza(s);
    if (!pizza->dough || !SameColor(pizza->dough->mainRenderer->color, expected))
        return "the ball of dough is not the dough colour";
    // The reverse of GameOpens, which wants this button hidden on the dough page. A controller
    // without the button passes both checks.
    if (gc->btnBack && !gc->btnBack->Object().IsActiveInHierarchy()) return "the home button is not shown";
    return {};
}

}  // namespace

// Which steps exist is settled here from g->choices.flavors, before play, while g->flavors fills
// as the steps run. Two flavours give 14 steps and one gives 12, without the swipe and the second
// choice; flavours after the second are not used.
std::vector<Step> DoughPageSteps(std::shared_ptr<GamePlay> g) {
    std::vector<Step> steps{GameOpens(g), IngredientsArrive(), ReleaseBeside()};
    int count = 0;
    for (const char* id : Ingredients) steps.push_back(TapIngredient(id, ++count));
    steps.push_back(WhiskArrives());
    steps.push_back(Stir("stir in circles until the first stirring is done", FlavorsOffered, "11-flavours"));
    const std::vector<std::string>& flavors = g->choices.flavors;
    if (!flavors.empty()) steps.push_back(ChooseFlavor(g, flavors[0], "12-flavour"));
    if (flavors.size() > 1) {
        steps.push_back(SwipeStrip());
        steps.push_back(ChooseFlavor(g, flavors[1], "14-second-flavour"));
    }
    steps.push_back(PressButton());
    // A step's check receives only the session, so the lambda brings the record along and its
    // shared pointer keeps that record alive.
    steps.push_back(Stir(
        "stir again until the dough is done and leaves", [g](Session& s) { return DoughReady(s, *g); },
        "15-shaping"));
    return steps;
}

}  // namespace PizzaApp::Autoplay
