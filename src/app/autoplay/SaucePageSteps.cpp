/*
 * Builds the list of steps that plays the sauce page, from the stove sliding in to the pan leaving
 * for the decorating page. A step may have an act, which injects pointer input once, and its check
 * is then asked after each frame until it returns an empty string; any other string says what is
 * still missing and becomes the failure message at the timeout. The steps share one GamePlay: its
 * choices say what to tap, and its list of sauces grows as ingredients are chosen and gives the
 * later steps the colour to expect. Each step relies on the state the one before it left.
 */
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "app/autoplay/GameSteps.h"
#include "app/autoplay/Session.h"
#include "food/KivFoodGameStirrerBase.h"
#include "food/KivFoodGameStove.h"
#include "pizza/KPGameController.h"
#include "pizza/KPGamePageDecorPizza.h"
#include "pizza/KPGamePageMakeSauce.h"
#include "pizza/KPGamePan.h"
#include "pizza/KPGamePanIngredBase.h"
#include "pizza/KPGameSauce.h"
#include "pizza/KPGameScrollSauceMixerItem.h"
#include "pizza/KPGameScrollSnap.h"
#include "platform/render/Camera.h"
#include "platform/scene/SceneObject.h"
#include "ui/KivHudScrollGroup.h"
#include "ui/KivHudTutorFinger.h"

namespace PizzaApp::Autoplay {

namespace {

using Kiv::Pizza::KPGameController;
using Kiv::Pizza::KPGamePageMakeSauce;
using Platform::Color;
using Platform::Vec2;

// Stirring round the pan, inside the water: a first short stir that lets go before the sauce is done,
// then one long enough for its 2.4 s period.
constexpr float StirRadius = 1.6f;
// Well under the 2.4 s period, so the sauce must still be unfinished when the finger lifts.
constexpr float ShortStirSeconds = 0.8f;
constexpr float ShortStirTurns = 1;
// Longer than 2.4 s by itself, so finishing does not depend on how much the short stir counted.
// The pace stays close to that of the short stir: 4 turns in 3.4 s against 1 turn in 0.8 s, both
// about 1.2 turns a second.
constexpr float StirSeconds = 3.4f;
constexpr float StirTurns = 4;
// A try with the spatula while the pan holds only water: a little wiggle where it waits.
constexpr float TooEarlySeconds = 0.8f;

// Looked up afresh in every act and check, because the lambdas are given the running session only
// when they are called.
KPGamePageMakeSauce* SaucePage(Session& s) {
    return s.Find<KPGamePageMakeSauce>(true);
}

// Null when there is no page, no stirrer, or when the stirrer's target is not a KPGameSauce.
Kiv::Pizza::KPGameSauce* SauceOf(Session& s) {
    auto* page = SaucePage(s);
    return page && page->stirrer ? dynamic_cast<Kiv::Pizza::KPGameSauce*>(page->stirrer->stirTarget)
                                 : nullptr;
}

// The first item with this id, or null when none has it; GroupOf then finds no group for the null,
// and ShowSauceItem reports the ingredient as missing.
Kiv::Pizza::KPGameScrollSauceMixerItem* SauceItem(Session& s, const std::string& id) {
    for (auto* item : s.World().FindComponents<Kiv::Pizza::KPGameScrollSauceMixerItem>(true))
        if (item->id == id) return item;
    return nullptr;
}

// The index of the strip's group that holds the item; -1 when none does.
int GroupOf(const Kiv::Pizza::KPGameScrollSnap& strip, const Kiv::KivHudScrollItemBase* item) {
    // Items are compared by address, not by id, so the item must come from the same running game
    // as the strip.
    const auto& groups = strip.Groups();
    for (std::size_t i = 0; i < groups.size(); ++i)
        for (const Kiv::KivHudScrollItemBase* candidate : groups[i]->Items())
            if (candidate == item) return static_cast<int>(i);
    return -1;
}

// World x of the left edge of the main camera's view, taken at half height. Asking the camera
// keeps the strip checks right for whatever width the view has.
float ScreenLeft() {
    return Platform::Camera::Main()->ViewportToWorldPoint({0, 0.5f, 0}).x;
}

// Empty once the strip rests with its left edge within Near of the screen's edge, on either side.
// Sliding is tested first, so a strip that merely passes the right place does not count.
std::string StripIn(const Kiv::Pizza::KPGameScrollSnap& strip) {
    if (strip.IsSliding()) return "the strip is still sliding";
    if (std::abs(strip.boundRenderer->Bounds().Min().x - ScreenLeft()) > Near)
        return "the strip is not at the screen's left edge";
    return {};
}

// Unlike StripIn this is one-sided: the strip's right edge may lie any distance beyond the
// screen's left edge.
std::string StripGone(const Kiv::Pizza::KPGameScrollSnap& strip) {
    if (strip.IsSliding()) return "the strip is still sliding out";
    if (strip.boundRenderer->Bounds().Max().x > ScreenLeft() + Near) return "the strip is still in view";
    return {};
}

std::string SauceShows(const Kiv::Pizza::KPGameSauce& sauce, Color expected, float alpha) {
    if (!sauce.Object().IsActiveInHierarchy()) return "the sauce does not show in the pan";
    Color c = sauce.Renderer()->color;
    // Alpha is set to 1 on both sides so that only the hue is compared here; a sauce that is still
    // fading in would otherwise fail for its transparency.
    if (!SameColor({c.r, c.g, c.b, 1}, {expected.r, expected.g, expected.b, 1}))
        return "the sauce in the pan is " + ColorText(c) + ", not " + ColorText(expected);
    // A lower bound, not an exact value: the short stir asks for 0.5, the finished sauce for 1.
    if (c.a < alpha) return "the sauce is only " + ColorText(c) + " in the pan";
    return {};
}

Step SauceArrives(std::shared_ptr<GamePlay> g) {
    return {"the stove with its pan of water slides in, and the sauce ingredients on the left", nullptr,
            [g](Session& s) -> std::string {
                // Must come first: the lines below use the page without testing it for null.
                if (std::string why = PageShown(s, *g, "sauce"); !why.empty()) return why;
                auto* page = SaucePage(s);
                if (!page->stove || !page->pan || !page->scrollIngreds) return "the sauce page has no stove";
                if (page->stove->IsMoving() || !IsAt(page->stove->GetTransform(), page->StovePos))
                    return "the stove has not arrived";
                if (!IsAt(page->pan->GetTransform(), page->StovePos)) return "the pan is not on the stove";
                if (std::string why = StripIn(*page->scrollIngreds); !why.empty()) return why;
                if (!page->pan->srWater->Object().IsActiveInHierarchy())
                    return "there is no water in the pan";
                if (SauceOf(s)->Object().IsActiveInHierarchy()) return "there is sauce before any ingredient";
                KPGameController* gc = Controller(s);
                // A controller without a home button passes too; only a visible one is wrong here.
                if (gc->btnBack && gc->btnBack->Object().IsActiveInHierarchy())
                    return "the home button shows on the sauce page";
                return FingerShown(s);
            },
            3, "21-sauce"};
}

// The check can hold from the very first frame, but the player does not end a step while the
// finger is down. What decides is therefore the state once the wiggle is over and the finger is
// up.
Step StirTooEarly() {
    return {"try the spatula while the pan holds only water: nothing is stirred",
            [](Session& s) -> std::string {
                auto* spatula = SaucePage(s)->stirrer;
                // The circle is centred on the spatula's own waiting place, whereas the real
                // stirring goes round the pan's centre.
                Vec2 at = spatula->GetTransform().Position().XY();
                return s.Stir(spatula->Object(), at, 0.6f, 1, TooEarlySeconds);
            },
            [](Session& s) -> std::string {
                auto* page = SaucePage(s);
                auto* sauce = SauceOf(s);
                if (page->HasStirred() || sauce->Object().IsActiveInHierarchy() || sauce->IsDone.Value())
                    return "the spatula stirred an empty pan";
                if (page->stove->IsOn.Value()) return "the stove went on";
                if (std::string why = StripIn(*page->scrollIngreds); !why.empty()) return why;
                // SpatulaReady later waits for the opposite, once ingredients are in the pan.
                if (!page->stirrer->IsDisabled()) return "the spatula can be held";
                return {};
            },
            TooEarlySeconds + 1, "22-too-early"};
}

// Brings the strip's group with the ingredient into view; nothing to do when it shows already.
Step ShowSauceItem(const std::string& id) {
    return {"the strip shows the " + id,
            [id](Session& s) -> std::string {
                auto* strip = SaucePage(s)->scrollIngreds;
                int group = GroupOf(*strip, SauceItem(s, id));
                if (group < 0) return "the strip has no " + id;
                // No input is needed, and the check passes as soon as no group is gliding.
                if (group == strip->CurScrollIdx()) return {};
                // One swipe per step, 1 towards a later group and -1 towards an earlier one: with
                // group 0 showing and the item in group 1, the direction is 1.
                return s.Swipe(*strip, group > strip->CurScrollIdx() ? 1 : -1);
            },
            [id](Session& s) -> std::string {
                auto* strip = SaucePage(s)->scrollIngreds;
                if (GroupOf(*strip, SauceItem(s, id)) != strip->CurScrollIdx())
                    return "the strip shows its group " + std::to_string(strip->CurScrollIdx());
                // The next step taps where the item is at that moment, so the groups have to be at
                // rest before this one ends.
                for (auto* group : strip->Groups())
                    if (group->IsGliding()) return "the strip is still gliding";
                return {};
            },
            2, ""};
}

Step ChooseSauce(std::shared_ptr<GamePlay> g, const std::string& id, std::string shot) {
    return {"tap the " + id + " into the pan",
            [id](Session& s) -> std::string {
                // The position is read when the tap is made, after ShowSauceItem has brought the
                // item into view.
                auto* item = SauceItem(s, id);
                if (!item || !item->Object().IsActiveInHierarchy()) return "the " + id + " is not shown";
                return TapWorld(s, item->GetTransform().Position().XY());
            },
            [g, id](Session& s) -> std::string {
                KPGameController* gc = Controller(s);
                bool chosen = false;
                for (const auto& ingred : gc->SelectedSauces()) chosen = chosen || ingred.id == id;
                if (!chosen) return "the " + id + " was not chosen";
                // The check runs again each frame until the ingredient has landed, so the id is
                // added only if it is not already the last one. Without that test the list would
                // grow every frame and the landed count below could not match it. Two equal ids in
                // a row therefore count as one.
                if (g->sauces.empty() || g->sauces.back() != id) g->sauces.push_back(id);
                // Worked out from every ingredient chosen so far, not just the newest, so a second
                // ingredient has to change the colour to the mix of both.
                Color expected = MeanColor(gc->sauceIngreds, g->sauces);
                if (!SameColor(gc->SelectedSauceColor.Value(), expected))
                    return "the sauce colour is " + ColorText(gc->SelectedSauceColor.Value()) + ", not " +
                           ColorText(expected);
                auto* pan = SaucePage(s)->pan;
                // Holds the step until the fall is over: after the second ingredient the count
                // must be exactly 2.
                if (pan->LandedCount() != static_cast<int>(g->sauces.size()))
                    return "the " + id + " has not landed in the pan";
                const Kiv::Pizza::KPGamePanIngredBase* ingred = pan->Ingreds().back();
                if (std::string why = SpriteIs(ingred->Renderer(), "sauceIngredients/" + id, "the " + id);
                    !why.empty())
                    return why;
                if (!ingred->Renderer()->enabled || !ingred->Object().IsActiveInHierarchy())
                    return "the " + id + " does not show in the pan";
                // StirTooEarly required the stove to be off, so it is the ingredients that must
                // have turned it on.
                if (!SaucePage(s)->stove->IsOn.Value()) return "the stove is not on";
                // The player prints the note in brackets after the step's name and then clears it.
                s.SetNote("sauce colour " + ColorText(expected));
                return {};
            },
            2, std::move(shot)};
}

Step SpatulaReady() {
    return {"the spatula comes over the pan, wet, and the finger shows how to stir", nullptr,
            [](Session& s) -> std::string {
                auto* page = SaucePage(s);
                if (page->stirrer->IsMoving() || !IsAt(page->stirrer->GetTransform(), page->StovePos))
                    return "the spatula is not over the pan";
                if (page->stirrer->IsDisabled()) return "the spatula cannot be held";
                if (std::string why = SpriteIs(page->stirrer->tool, "sauce/spatulaDipped", "the spatula");
                    !why.empty())
                    return why;
                // Being on and being heated are separate states: ChooseSauce asked only for the
                // first, and stirring waits for the second.
                if (!page->stove->IsHeated.Value()) return "the stove is not hot yet";
                return FingerShown(s);
            },
            3, "25-spatula"};
}

// Both stirs share this circle round the pan's centre and differ only in turns and duration.
std::string Stir(Session& s, float turns, float seconds) {
    auto* page = SaucePage(s);
    return s.Stir(page->stirrer->Object(), page->pan->GetTransform().Position().XY(), StirRadius, turns,
                  seconds);
}

Step StirAWhile(std::shared_ptr<GamePlay> g) {
    return {
        "stir round the pan a little and let go: the strip has gone and the sauce shows through",
        [](Session& s) { return Stir(s, ShortStirTurns, ShortStirSeconds); },
        [g](Session& s) -> std::string {
            auto* page = SaucePage(s);
            auto* sauce = SauceOf(s);
            if (!page->HasStirred()) return "the spatula did not stir";
            if (sauce->IsDone.Value()) return "the sauce is done already";
            if (std::string why = SauceShows(*sauce, MeanColor(Controller(s)->sauceIngreds, g->sauces), 0.5f);
                !why.empty())
                return why;
            if (sauce->Alpha() >= 1) return "the sauce shows fully after a short stir";
            // The two opacities must add up to 1 within 0.001: with the sauce at 0.6 the water has
            // to be at 0.4.
            if (std::abs(page->pan->srWater->color.a - (1 - sauce->Alpha())) > 1e-3f)
                return "the water does not fade as the sauce shows";
            // FingerShown returns an empty string when the finger is seen, so here empty is the
            // failure: the hint must vanish once the player has stirred.
            if (FingerShown(s).empty()) return "the finger still shows";
            return StripGone(*page->scrollIngreds);
        },
        ShortStirSeconds + 1, "26-stirring"};
}

// Uses the colour of the same list of sauces as the short stir, now at full opacity. The timeout
// of 4.4 s leaves one second after the 3.4 s stir for the finger to lift and the page to settle.
Step StirUntilDone(std::shared_ptr<GamePlay> g) {
    return {"stir round the pan until the sauce is done, and let go",
            [](Session& s) { return Stir(s, StirTurns, StirSeconds); },
            [g](Session& s) -> std::string {
                auto* page = SaucePage(s);
                auto* sauce = SauceOf(s);
                if (!sauce->IsDone.Value()) return "the sauce is not done";
                if (!page->stirrer->IsDone.Value()) return "the spatula is not done";
                Color expected = MeanColor(Controller(s)->sauceIngreds, g->sauces);
                if (std::string why = SauceShows(*sauce, expected, 1); !why.empty()) return why;
                if (page->pan->parentIngreds->Object().IsActiveInHierarchy())
                    return "the ingredients still show in the sauce";
                if (page->stove->IsOn.Value()) return "the stove is still on";
                s.SetNote("sauce " + ColorText(expected) + " from " + std::to_string(g->sauces.size()) +
                          " ingredients");
                return {};
            },
            StirSeconds + 1, "27-sauce-done"};
}

Step PanLeaves(std::shared_ptr<GamePlay> g) {
    return {"the pan and the spatula leave to the right, and the game moves on", nullptr,
            [g](Session& s) -> std::string {
                auto* page = SaucePage(s);
                Vec2 right = page->rightDonePos->Position().XY();
                // The decorating page takes the pan over as soon as it shows.
                bool panHandedOn = false;
                // Walks from the pan up through its parents; if one carries the decorating page,
                // the pan's place is that page's business and the test for the right-hand position
                // is skipped. The spatula gets no such exception.
                for (const Platform::SceneObject* o = &page->pan->Object(); o; o = o->Parent())
                    panHandedOn = panHandedOn || o->GetComponent<Kiv::Pizza::KPGamePageDecorPizza>();
                if (!panHandedOn && (page->pan->IsMoving() || !IsAt(page->pan->GetTransform(), right)))
                    return "the pan has not left";
                if (page->stirrer->IsMoving() || !IsAt(page->stirrer->GetTransform(), right))
                    return "the spatula has not left";
                if (!page->IsPageDone()) return "the game was not asked for the next page";
                if (page->stove->HeatParticle()) return "the pan still steams";
                // Compared as a whole, so a page that is missing, repeated or out of place fails
                // the step.
                std::vector<std::string> expected{"mixing", "shaping", "sauce", "decorating"};
                if (g->pages != expected) return "the pages were shown out of order";
                return PageShown(s, *g, "decorating");
            },
            3, "28-moved-on"};
}

}  // namespace

// The choices are read here, while the list is built, so they must be filled in before the call;
// the sauces actually tapped are recorded only during play. Two chosen sauces give 2 + 2 * 2 + 4 =
// 10 steps.
std::vector<Step> SaucePageSteps(std::shared_ptr<GamePlay> g) {
    std::vector<Step> steps{SauceArrives(g), StirTooEarly()};
    const std::vector<std::string>& sauces = g->choices.sauces;
    for (std::size_t i = 0; i < sauces.size(); ++i) {
        steps.push_back(ShowSauceItem(sauces[i]));
        // Only the first two ingredients get a screenshot; an empty name saves none.
        steps.push_back(ChooseSauce(g, sauces[i],
                                    i == 0   ? "23-first-sauce"
                                    : i == 1 ? "24-second-sauce"
                                             : ""));
    }
    steps.push_back(SpatulaReady());
    steps.push_back(StirAWhile(g));
    steps.push_back(StirUntilDone(g));
    steps.push_back(PanLeaves(g));
    return steps;
}

}  // namespace PizzaApp::Autoplay
