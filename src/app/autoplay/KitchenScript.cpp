/*
 * Plays the kitchen showroom in a single launch, from the bowl to stir through to a replay, using
 * drags, taps and swipes sent through the Session. A check reads the live page and returns an
 * empty text on success, otherwise the reason it is not yet satisfied. The showroom is the state
 * the steps share: Showroom finds it and PageShown takes the current page from it, again in each
 * lambda, so no pointer is kept from one step to the next. Stations mostly end in DoneAndOffered,
 * after which Next taps the button and proves the new page by its id. The order of steps therefore
 * has to follow the order of the showroom's pages.
 */
#include "app/autoplay/KitchenScript.h"

#include <cmath>
#include <string>

#include "app/autoplay/KitchenPrepSteps.h"
#include "app/autoplay/KitchenServeSteps.h"
#include "app/autoplay/Session.h"
#include "engine/ZParticleObject.h"
#include "food/KivFoodGameBowlMixBase.h"
#include "food/KivFoodGameButton.h"
#include "food/KivFoodGameCommonStirable.h"
#include "food/KivFoodGamePourable.h"
#include "food/KivFoodGamePourableEgg.h"
#include "food/KivFoodSystem.h"
#include "food/kitchen/KivKitchenBitePage.h"
#include "food/kitchen/KivKitchenButtonsPage.h"
#include "food/kitchen/KivKitchenGratePage.h"
#include "food/kitchen/KivKitchenPeelPage.h"
#include "food/kitchen/KivKitchenPourPage.h"
#include "food/kitchen/KivKitchenShowroom.h"
#include "food/kitchen/KivKitchenStirPage.h"
#include "food/kitchen/KivKitchenStovePage.h"
#include "food/kitchen/KivKitchenStripItem.h"
#include "food/kitchen/KivKitchenStripPage.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/Runtime.h"
#include "platform/scene/SceneObject.h"
#include "services/KivSceneLoader.h"
#include "ui/KivHudScrollGroup.h"

namespace PizzaApp::Autoplay {

namespace {

using Kiv::Food::KivFoodGameButton;
using Kiv::Food::Kitchen::KivKitchenShowroom;

// Searched for at each call and not cached, because Replay opens the kitchen afresh and later
// lookups must find the showroom of that time.
KivKitchenShowroom* Showroom(Session& s) {
    return s.Find<KivKitchenShowroom>();
}

// The page shown now when it is a T; none otherwise.
template <typename T>
T* PageShown(Session& s) {
    // Gives null in four cases: no showroom, no pages, a current page of another type, or a
    // current page that is not active. Actions turn that null into a message.
    KivKitchenShowroom* showroom = Showroom(s);
    if (!showroom || showroom->Pages().empty()) return nullptr;
    auto* page = dynamic_cast<T*>(showroom->Pages()[static_cast<std::size_t>(showroom->CurPage())]);
    return page && page->Object().IsActiveInHierarchy() ? page : nullptr;
}

// Empty when the button can be tapped. It serves twice: as the end of a check that waits for a
// button to arrive, and as the condition TapButton sets before it taps.
std::string ButtonAtRest(const KivFoodGameButton* button, const std::string& what) {
    if (!button) return "there is no " + what + " button";
    if (!button->Object().IsActiveInHierarchy()) return "the " + what + " button is not shown";
    if (button->IsMoving()) return "the " + what + " button is still sliding in";
    return {};
}

// A missing, hidden or sliding button is reported instead of tapped, so the failure names the
// button and not some later effect of a lost tap.
std::string TapButton(Session& s, const KivFoodGameButton* button, const std::string& what) {
    if (std::string why = ButtonAtRest(button, what); !why.empty()) return why;
    return s.Tap(button->Object());
}

using Kiv::Food::Kitchen::KivKitchenBitePage;
using Kiv::Food::Kitchen::KivKitchenGratePage;
using Kiv::Food::Kitchen::KivKitchenPeelPage;
using Kiv::Food::Kitchen::KivKitchenStirPage;
using Kiv::Food::Kitchen::KivKitchenStovePage;

// Drops the depth, since the gestures are given in two dimensions.
Platform::Vec2 WorldPos(const Platform::Component& c) {
    return c.GetTransform().Position().XY();
}

// The page is done and the way on is offered.
std::string DoneAndOffered(Session& s, const Kiv::Food::Kitchen::KivKitchenPage& page) {
    // The page is asked first, so a tool that did not finish is reported as such and not as a
    // missing button. The word "replay" or "next" just labels the message; WayOn chooses the
    // button.
    if (!page.IsDone()) return "the " + page.id + " page is not done";
    KivKitchenShowroom* showroom = Showroom(s);
    return ButtonAtRest(showroom->WayOn(), showroom->IsOnLastPage() ? "replay" : "next");
}

// Nothing is touched here. The circling finger is checked now because the next step starts to
// stir.
Step Opens() {
    return {"the kitchen opens on the bowl to stir", nullptr,
            [](Session& s) -> std::string {
                if (s.World().ActiveSceneName() != "Kitchen") return "the kitchen is not open";
                auto* page = PageShown<KivKitchenStirPage>(s);
                if (!page || !page->stirable || !page->stirrer) return "the bowl is not shown";
                if (!Showroom(s)->tutorFinger->IsCircling()) return "the finger does not show how to stir";
                return {};
            },
            3, "01-bowl"};
}

Step Stir() {
    return {"stir the bowl until the dough is smooth",
            [](Session& s) -> std::string {
                auto* page = PageShown<KivKitchenStirPage>(s);
                // The step's limit of 7 s has to cover the 4.6 s of stirring and the time the
                // whisk and the button need afterwards.
                if (!page) return "the bowl is not shown";
                // Four looks at 1.2 s of holding each: three periods and a little more, then the release.
                return s.Stir(page->stirrer->Object(), WorldPos(*page->stirable), 2, 3, 4.6f);
            },
            [](Session& s) -> std::string {
                auto* page = PageShown<KivKitchenStirPage>(s);
                if (!page) return "the bowl is not shown";
                // The cast serves the message alone. A dough at CurStep 2 is reported as look 3,
                // and a stirable of another kind as look 0.
                auto* dough = dynamic_cast<Kiv::Food::KivFoodGameCommonStirable*>(page->stirable);
                if (!page->stirable->IsDone.Value())
                    return "the dough is not smooth yet (look " +
                           std::to_string(dough ? dough->CurStep() + 1 : 0) + ")";
                // The whisk has its own done flag, so a smooth dough is not enough to pass.
                if (!page->stirrer->IsDone.Value()) return "the whisk still stirs";
                return DoneAndOffered(s, *page);
            },
            7, "02-stirred"};
}

// The tests follow the order of events: on, burner at full glow, pan heated, steam playing. The
// first one not met is returned, so a timeout tells how far the stove got. The way on is not asked
// for here but in StoveOff.
Step LightStove() {
    return {"turn the knob: the stove lights and warms the pan until it steams",
            [](Session& s) -> std::string {
                auto* page = PageShown<KivKitchenStovePage>(s);
                if (!page) return "the stove is not shown";
                return s.Tap(page->knob->Object());
            },
            [](Session& s) -> std::string {
                auto* page = PageShown<KivKitchenStovePage>(s);
                if (!page->stove->IsOn.Value()) return "the stove is not on";
                if (page->stove->srLedOn->color.a < 1) return "the burner is not glowing";
                if (!page->stove->IsHeated.Value()) return "the pan is not hot yet";
                auto* steam = page->stove->HeatParticle();
                if (!steam || !steam->IsPlaying()) return "no steam rises from the pan";
                return {};
            },
            4, ""};
}

// Holds the steam under watch for 1.5 s of step time before passing, so the picture 03-stove-hot
// has steam that has had time to rise. It must still be playing then.
Step Steams() {
    return {"steam rises from the hot pan", nullptr,
            [](Session& s) -> std::string {
                auto* page = PageShown<KivKitchenStovePage>(s);
                auto* steam = page ? page->stove->HeatParticle() : nullptr;
                if (!steam || !steam->IsPlaying()) return "no steam rises from the pan";
                return s.StepTime() < 1.5f ? "the steam has only just begun" : std::string();
            },
            3, "03-stove-hot"};
}

// The same knob tap as in LightStove now has the opposite effect, so this step is right only after
// the stove has been lit.
Step StoveOff() {
    return {"turn the knob again: the stove goes off",
            [](Session& s) -> std::string {
                auto* page = PageShown<KivKitchenStovePage>(s);
                if (!page) return "the stove is not shown";
                return s.Tap(page->knob->Object());
            },
            [](Session& s) -> std::string {
                auto* page = PageShown<KivKitchenStovePage>(s);
                if (page->stove->IsOn.Value()) return "the stove is still on";
                // The burner must have faded out completely; an alpha of 0.1 still counts as
                // glowing.
                if (page->stove->srLedOn->color.a > 0) return "the burner still glows";
                return DoneAndOffered(s, *page);
            },
            3, ""};
}

Step MoveDough() {
    return {"move the dough: the peel fetches it and carries it home",
            [](Session& s) -> std::string {
                auto* page = PageShown<KivKitchenPeelPage>(s);
                if (!page) return "the dough is not shown";
                // The drag starts from the dough's present position and goes 3 units right and 4
                // down by way of a nearer point; the peel does the rest of the way.
                Platform::Vec2 from = WorldPos(*page->dough);
                return s.Drag(page->dough->Object(),
                              {from + Platform::Vec2(1, -2), from + Platform::Vec2(3, -4)}, 0.6f);
            },
            [](Session& s) -> std::string {
                auto* page = PageShown<KivKitchenPeelPage>(s);
                if (!page->IsCarried()) return "the peel has not picked the dough up";
                // Being the peel's child is what makes the dough travel with it, so the parent is
                // checked as well as the page's own carried flag.
                if (page->dough->Object().Parent() != &page->peel->Object())
                    return "the dough is not on the peel";
                if (page->peel->IsMoving()) return "the peel is still on its way home";
                return DoneAndOffered(s, *page);
            },
            4, "04-peel"};
}

// Rows over the cheese area, the grater held so that its block (a unit below its middle) passes over it.
std::vector<Platform::Vec2> GratingPath(Platform::Vec2 centre) {
    // Four rows of two points, walked to and fro so that the step up to the next row is short.
    // Around a centre of (0, 0) the first row runs from (-2.6, -1.2) to (2.6, -1.2) and the second
    // from (2.6, 0.1) back to (-2.6, 0.1). The added 1 lifts the grater so that its block passes
    // at -2.2 and -0.9.
    std::vector<Platform::Vec2> path;
    const float rows[] = {-2.2f, -0.9f, 0.4f, 1.7f};
    for (int i = 0; i < 4; ++i) {
        float y = centre.y + rows[i] + 1;
        path.push_back({centre.x + (i % 2 ? 2.6f : -2.6f), y});
        path.push_back({centre.x + (i % 2 ? -2.6f : 2.6f), y});
    }
    return path;
}

Step Grate() {
    return {"rub the grater over the pizza until there is cheese enough",
            [](Session& s) -> std::string {
                auto* page = PageShown<KivKitchenGratePage>(s);
                if (!page) return "the grater is not shown";
                return s.Drag(page->grater->Object(), GratingPath(WorldPos(*page->target)), 4);
            },
            [](Session& s) -> std::string {
                auto* page = PageShown<KivKitchenGratePage>(s);
                // The page's own piecesEnough is the measure, so tuning it needs no change here as
                // long as the path yields that many pieces.
                int pieces = static_cast<int>(page->target->Pieces().size());
                if (pieces < page->piecesEnough)
                    return std::to_string(pieces) + " pieces of cheese are not enough";
                if (!page->target->IsDone.Value()) return "the cheese is not done";
                // Enough cheese must also switch the grater off and show the melted picture;
                // either could fail while the count is right.
                if (!page->grater->Disabled()) return "the grater can still grate";
                if (!page->target->srMelt->Object().IsActiveSelf()) return "the cheese has not melted";
                s.SetNote(std::to_string(pieces) + " pieces");
                return DoneAndOffered(s, *page);
            },
            6, "05-grated"};
}

// The number n counts from 1 and places the bite as well as naming the step, so the bites must be
// made in order, 1 to 5.
Step Bite(int n) {
    return {"bite the pizza (" + std::to_string(n) + ")",
            [n](Session& s) -> std::string {
                auto* page = PageShown<KivKitchenBitePage>(s);
                if (!page) return "the pizza is not shown";
                // Round the crust, as a child bites, a new place each time.
                const float angle = 0.6f + 1.25f * static_cast<float>(n - 1);
                // Bites lie 3.9 units from the food's position and 1.25 radians apart: n = 1 is at
                // 0.6 and n = 5 at 5.6. The five span 5 radians, less than a full turn of about
                // 6.28, so no bite falls on an earlier one.
                Platform::Vec2 at =
                    WorldPos(*page->food) + Platform::Vec2(std::cos(angle), std::sin(angle)) * 3.9f;
                // A press and release at one point of the screen, not aimed at an object, so the
                // food has to work out where it was bitten.
                return s.DragFrom(at, {at}, 0);
            },
            [n](Session& s) -> std::string {
                auto* page = PageShown<KivKitchenBitePage>(s);
                if (page->Bites() < n) return "the pizza was not bitten";
                // The holes are counted apart from Bites, since a bite could be counted without
                // being seen. Masks that are not active do not count, and the number must match
                // exactly: a second hole from one bite fails too.
                int holes = 0;
                for (auto* mask : page->food->BiteObjects())
                    if (mask->Object().IsActiveInHierarchy()) ++holes;
                if (holes != n) return std::to_string(holes) + " bite holes, not " + std::to_string(n);
                // The finish is tested on the bite that reaches the page's bitesEnough. The script
                // makes five bites, so a larger value there would leave the page unfinished when
                // Next follows.
                if (n == page->bitesEnough) return DoneAndOffered(s, *page);
                return {};
            },
            2, n == 5 ? "06-bitten" : ""};
}

Step StripShown() {
    return {"the strip of flavours is shown", nullptr,
            [](Session& s) -> std::string {
                auto* page = PageShown<Kiv::Food::Kitchen::KivKitchenStripPage>(s);
                if (!page || !page->strip) return "the strip page is not shown";
                // SwipeStrip moves to the second group and reads groups[1], so two groups are the
                // least it can work with.
                if (page->strip->Groups().size() < 2) return "the strip has fewer than two groups";
                return {};
            },
            3, "07-strip"};
}

Step SwipeStrip() {
    return {"swipe the strip: the next group of flavours glides into view",
            [](Session& s) -> std::string {
                auto* page = PageShown<Kiv::Food::Kitchen::KivKitchenStripPage>(s);
                if (!page || !page->strip) return "the strip page is not shown";
                return s.Swipe(*page->strip, 1);
            },
            [](Session& s) -> std::string {
                auto* page = PageShown<Kiv::Food::Kitchen::KivKitchenStripPage>(s);
                if (!page) return "the strip page is not shown";
                const auto& groups = page->strip->Groups();
                // The index tells which group is chosen, not that it has arrived. The glide must
                // therefore be over and the second group must lie level with the strip, within
                // 0.01.
                if (page->strip->CurScrollIdx() != 1) return "the strip still shows its first group";
                for (auto* group : groups)
                    if (group->IsGliding()) return "the strip is still gliding";
                if (std::abs(groups[1]->GetTransform().Position().y -
                             page->strip->GetTransform().Position().y) > 0.01f)
                    return "the second group did not come to rest in view";
                return {};
            },
            3, "08-strip-swiped"};
}

// The id does three jobs: it finds the item on the strip, is compared with the page's choice, and
// forms the picture's path as choiceFolder + "/" + id.
Step Choose(const std::string& id) {
    return {
        "tap " + id + " on the strip: it flies into the bowl",
        [id](Session& s) -> std::string {
            auto* page = PageShown<Kiv::Food::Kitchen::KivKitchenStripPage>(s);
            if (!page) return "the strip page is not shown";
            for (auto* item :
                 page->strip->Object().GetComponentsInChildren<Kiv::Food::Kitchen::KivKitchenStripItem>()) {
                if (item->id != id) continue;
                // The strip takes the press and hands it to the item under the finger.
                Platform::Vec2 at = item->BoundRenderer()->Bounds().center.XY();
                // The press goes to the centre of the item's picture, so the item must be in view
                // on the strip when this step runs.
                return s.DragFrom(at, {at}, 0);
            }
            return "the strip shows no " + id;
        },
        [id](Session& s) -> std::string {
            auto* page = PageShown<Kiv::Food::Kitchen::KivKitchenStripPage>(s);
            if (!page) return "the strip page is not shown";
            if (page->Chosen() != id) return id + " has not landed in the bowl";
            // The choice is checked twice, in the page's record and in the picture on the bowl,
            // since one can be right without the other.
            auto* sr = page->choice->GetComponent<Platform::SpriteRenderer>();
            if (!sr->sprite || sr->sprite->ResourcePath() != page->choiceFolder + "/" + id)
                return "the bowl does not show " + id;
            return ButtonAtRest(Showroom(s)->btnNext, "next");
        },
        3, "09-chosen"};
}

// The page is matched by its id and not by its type, so one function serves all these stations. A
// wrong order of pages shows here as "the ... page is not shown".
Step Next(const std::string& pageId, float timeout) {
    return {"tap next: the " + pageId + " page",
            [](Session& s) -> std::string { return TapButton(s, Showroom(s)->btnNext, "next"); },
            [pageId](Session& s) -> std::string {
                KivKitchenShowroom* showroom = Showroom(s);
                auto* page = showroom->Pages()[static_cast<std::size_t>(showroom->CurPage())];
                if (page->id != pageId || !page->Object().IsActiveInHierarchy())
                    return "the " + pageId + " page is not shown";
                // The button must be gone before the new station is played. If it stayed, the
                // ButtonAtRest at that station's end could pass on the old button.
                if (showroom->btnNext->Object().IsActiveSelf()) return "the next button did not slide away";
                return {};
            },
            timeout, ""};
}

// The pouring station: each pourable that comes in is lifted over the bowl and let go.
namespace Pouring {

using Kiv::Food::KivFoodGamePourableBase;
using Kiv::Food::Kitchen::KivKitchenPourPage;

// The content of the bowl under the id is fully shown.
std::string InBowl(const KivKitchenPourPage& page, const std::string& id) {
    // Two different failures: the bowl has no content with this id at all, or it has one that is
    // hidden or still fading in. An alpha of 0.99 counts as full, so a fade need not end on
    // exactly 1.
    auto found = page.bowl->Contents().find(id);
    if (found == page.bowl->Contents().end()) return "the bowl has no " + id;
    auto* sr = found->second->GetComponent<Platform::SpriteRenderer>();
    if (!found->second->Object().IsActiveInHierarchy() || !sr || sr->color.a < 0.99f)
        return "the " + id + " is not in the bowl";
    return {};
}

// Index 0 is the jug, 1 the bag and 2 the egg in these steps. An index past the end gives null,
// which the callers that test it report in words.
KivFoodGamePourableBase* Pourable(const KivKitchenPourPage& page, std::size_t index) {
    const auto& all = page.scheduler->Pourables();
    return index < all.size() ? all[index] : nullptr;
}

// The pourable at this index must be the very one the page waits for, so the order of arrival is
// checked too. The gliding finger is looked for before Lift touches anything.
Step Waits(std::size_t index, const std::string& what, const std::string& shot) {
    return {"the " + what + " comes in beside the bowl", nullptr,
            [index, what](Session& s) -> std::string {
                auto* page = PageShown<KivKitchenPourPage>(s);
                if (!page) return "the pouring station is not shown";
                KivFoodGamePourableBase* p = Pourable(*page, index);
                if (!p || page->Waiting() != p) return "the " + what + " has not arrived";
                if (!p->Object().IsActiveInHierarchy()) return "the " + what + " is not shown";
                if (!Showroom(s)->tutorFinger->IsGliding()) return "the finger does not show the lift";
                return {};
            },
            3, shot};
}

// Lift the pourable over the bowl and let go there.
std::string Lift(Session& s, std::size_t index) {
    auto* page = PageShown<KivKitchenPourPage>(s);
    if (!page) return "the pouring station is not shown";
    KivFoodGamePourableBase* p = Pourable(*page, index);
    if (!p) return "there is nothing to pour";
    // The way leads over a point one unit above the middle of the straight line, which makes a
    // small arc. From (-6, 0) to a bowl at (0, 0) the end is (1, 4) and the point between is
    // (-2.5, 3).
    Platform::Vec2 from = WorldPos(*p);
    Platform::Vec2 over = WorldPos(*page->bowl) + Platform::Vec2(1, 4);
    return s.Drag(p->Object(), {(from + over) * 0.5f + Platform::Vec2(0, 1), over}, 0.6f);
}

// Passes while the milk is still streaming: liquid, drops and tilt must be seen together. The
// jug's leaving and the milk in the bowl are left to the Poured step that follows.
Step PourJug() {
    return {"lift the jug over the bowl and let go: it tips and milk streams in",
            [](Session& s) { return Lift(s, 0); },
            [](Session& s) -> std::string {
                auto* page = PageShown<KivKitchenPourPage>(s);
                auto* jug = dynamic_cast<Kiv::Food::KivFoodGamePourable*>(Pourable(*page, 0));
                if (!jug || !jug->HasPoured()) return "the jug did not pour";
                if (!jug->liquid->Object().IsActiveInHierarchy()) return "no milk streams from the jug";
                auto* stream = jug->StreamParticle();
                if (!stream || !stream->IsPlaying()) return "no drops fall from the spout";
                // The tilt is compared with the destination's own rotation, with a tolerance of 1,
                // so changing the pouring angle in the scene needs no change here.
                if (std::abs(jug->pourTarget->LocalRotation() -
                             jug->pourDestination->GetTransform().LocalRotation()) > 1)
                    return "the jug is not tipped over";
                return {};
            },
            3, "pour-2-jug-pours"};
}

// Here `what` is the vessel and `id` its content in the bowl, as in "jug" and "milk". The vessel
// must be done and hidden before the content is judged.
Step Poured(std::size_t index, const std::string& what, const std::string& id) {
    return {"the " + what + " leaves and its " + id + " is in the bowl", nullptr,
            [index, what, id](Session& s) -> std::string {
                auto* page = PageShown<KivKitchenPourPage>(s);
                KivFoodGamePourableBase* p = Pourable(*page, index);
                if (!p->IsDone.Value()) return "the " + what + " has not gone";
                if (p->Object().IsActiveSelf()) return "the " + what + " is still shown";
                return InBowl(*page, id);
            },
            5, ""};
}

Step PourBag() {
    return {"lift the bag over the bowl and let go: flour falls in", [](Session& s) { return Lift(s, 1); },
            [](Session& s) -> std::string {
                auto* page = PageShown<KivKitchenPourPage>(s);
                auto* bag = dynamic_cast<Kiv::Food::KivFoodGamePourable*>(Pourable(*page, 1));
                if (!bag || !bag->HasPoured()) return "the bag did not pour";
                if (!bag->liquid->Object().IsActiveInHierarchy()) return "no flour falls from the bag";
                // The flour has to fall until 1.2 s into the step, so the picture is not taken at
                // the first grains. The limit of 3 s leaves room for the lift before that.
                return s.StepTime() < 1.2f ? "the flour has only just begun to fall" : std::string();
            },
            3, "pour-4-bag-pours"};
}

// The knocking must be over before the shell is judged, because the halves are measured in their
// opened places.
Step CrackEgg() {
    return {
        "lift the egg over the bowl and let go: it knocks twice and cracks open",
        [](Session& s) { return Lift(s, 2); },
        [](Session& s) -> std::string {
            auto* page = PageShown<KivKitchenPourPage>(s);
            auto* egg = dynamic_cast<Kiv::Food::KivFoodGamePourableEgg*>(Pourable(*page, 2));
            if (!egg || !egg->HasPoured()) return "the egg was not cracked";
            if (egg->IsKnocking()) return "the egg is still knocking";
            if (!egg->srCrackedTop->Object().IsActiveInHierarchy()) return "the shell has not split";
            // The top half must go left and the bottom half right, each at least nine tenths of
            // crackOpenOffsetX. With a centre of 0 and an offset of 2, top has to be at -1.8 or
            // less and bottom at 1.8 or more.
            const float centre = egg->crackOpenPos->Position().x;
            const float top = egg->srCrackedTop->GetTransform().Position().x;
            const float bottom = egg->srCrackedBottom->GetTransform().Position().x;
            if (top > centre - egg->crackOpenOffsetX * 0.9f || bottom < centre + egg->crackOpenOffsetX * 0.9f)
                return "the shell halves have not parted over the bowl";
            return {};
        },
        4, "pour-6-egg-cracked"};
}

Step MixComplete() {
    return {"everything is in the bowl: the mix is complete", nullptr,
            [](Session& s) -> std::string {
                auto* page = PageShown<KivKitchenPourPage>(s);
                // Milk and flour were seen before, but they are looked for again so that a later
                // pour which hid an earlier content is noticed. The egg's content is checked here
                // for the first time, as it has no Poured step.
                for (const char* id : {"milk", "flour", "egg"})
                    if (std::string why = InBowl(*page, id); !why.empty()) return why;
                if (!page->bowl->IsDone()) return "the bowl is not full";
                // Bowl and scheduler keep separate done flags; a full bowl with a pourable still
                // to come must not pass.
                if (!page->scheduler->IsDone.Value()) return "a pourable is still to come";
                return DoneAndOffered(s, *page);
            },
            5, "pour-7-mix-complete"};
}

}  // namespace Pouring

// The indexes run 0, 1, 2 in step with the scheduler's list, and a vessel's Waits comes before its
// lift, since the next one arrives after the last has gone. A new pourable in the scheduler needs
// its own steps here, or MixComplete keeps failing.
std::vector<Step> PourStationSteps() {
    using namespace Pouring;
    return {Next("pour", 2),
            Waits(0, "jug", "pour-1-jug"),
            PourJug(),
            Poured(0, "jug", "milk"),
            Waits(1, "bag", "pour-3-bag"),
            PourBag(),
            Poured(1, "bag", "flour"),
            Waits(2, "egg", "pour-5-egg"),
            CrackEgg(),
            MixComplete()};
}

Step FirstButton() {
    return {"the first button slides in and rocks", nullptr,
            [](Session& s) -> std::string {
                auto* page = PageShown<Kiv::Food::Kitchen::KivKitchenButtonsPage>(s);
                if (!page) return "the buttons page is not shown";
                // Rocking is separate from the slide that ButtonAtRest tests: the button must have
                // arrived and then be shaking.
                if (std::string why = ButtonAtRest(page->btnFirst, "first"); !why.empty()) return why;
                if (!page->btnFirst->IsShaking()) return "the first button does not rock";
                return {};
            },
            4, "10-buttons"};
}

Step TapFirst() {
    return {"tap the first button: it slides away and the second slides in",
            [](Session& s) -> std::string {
                auto* page = PageShown<Kiv::Food::Kitchen::KivKitchenButtonsPage>(s);
                return page ? TapButton(s, page->btnFirst, "first") : "the buttons page is not shown";
            },
            [](Session& s) -> std::string {
                auto* page = PageShown<Kiv::Food::Kitchen::KivKitchenButtonsPage>(s);
                // Exactly one tap must be counted, so a touch taken twice fails here instead of
                // carrying over to the second button.
                if (page->Taps() != 1) return "the first button did not take the tap";
                if (page->btnFirst->Object().IsActiveSelf()) return "the first button is still shown";
                return ButtonAtRest(page->btnSecond, "second");
            },
            3, ""};
}

// Asks for the replay button by name instead of through WayOn, so the step fails if the showroom
// offers next here, that is, if this were no longer its last page.
Step TapSecond() {
    return {"tap the second button: the showroom offers a replay",
            [](Session& s) -> std::string {
                auto* page = PageShown<Kiv::Food::Kitchen::KivKitchenButtonsPage>(s);
                return page ? TapButton(s, page->btnSecond, "second") : "the buttons page is not shown";
            },
            [](Session& s) -> std::string {
                auto* page = PageShown<Kiv::Food::Kitchen::KivKitchenButtonsPage>(s);
                if (!page->IsDone()) return "the buttons page is not done";
                return ButtonAtRest(Showroom(s)->btnReplay, "replay");
            },
            3, "11-replay"};
}

// The number `plays` is the play count to be reached, not how many replays to make: Replay(2)
// expects the first opening to have counted as 1.
Step Replay(int plays) {
    return {"tap replay: the kitchen opens afresh",
            [](Session& s) -> std::string { return TapButton(s, Showroom(s)->btnReplay, "replay"); },
            [plays](Session& s) -> std::string {
                auto* system = s.System<Kiv::Food::KivFoodSystem>();
                if (!system || system->PlayCounter() < plays) return "the kitchen was not opened again";
                auto* loader = s.System<Kiv::KivSceneLoader>();
                // A loader that is missing or inactive is fine; an active one means the new
                // kitchen is still hidden behind it.
                if (loader && loader->Object().IsActiveInHierarchy())
                    return "the loader still covers the kitchen";
                // The bowl must be back and not yet done. That tells a fresh kitchen from the old
                // one, whose bowl was finished at the start of the run.
                if (!PageShown<KivKitchenStirPage>(s)) return "the bowl to stir is not shown";
                if (PageShown<KivKitchenStirPage>(s)->IsDone()) return "the bowl is still stirred";
                return {};
            },
            4, "12-again"};
}

}  // namespace

// One launch holds the whole tour, so a step starts from what the steps before it left behind.
// Moving a station means moving its Next along with its steps and keeping to the showroom's order
// of pages.
Script KitchenScript() {
    Script script;
    script.name = "kitchen";
    script.summary = "the kitchen showroom: every page's tool used until done, next, and replay";
    script.scene = "Kitchen";
    script.launches.push_back({Opens(),          Stir(),       Next("stove", 2), LightStove(),
                               Steams(),         StoveOff(),   Next("peel", 2),  MoveDough(),
                               Next("grate", 2), Grate(),      Next("bite", 2),  Bite(1),
                               Bite(2),          Bite(3),      Bite(4),          Bite(5),
                               Next("strip", 2), StripShown(), SwipeStrip(),     Choose("carrot")});
    // This reference stays valid because no further launch is added below; another push_back to
    // the launches could move them and leave it dangling.
    std::vector<Step>& steps = script.launches.back();
    for (Step& step : PourStationSteps()) steps.push_back(std::move(step));
    // The rolling, chopping and frying stations.
    for (Step& step : KitchenPrepSteps()) steps.push_back(std::move(step));
    // The ladling, ice-cream, topping and flavour-board stations.
    for (Step& step : KitchenServeSteps()) steps.push_back(std::move(step));
    // The elements of a braced list are const and cannot be moved out, so the loop copies each
    // step and moves the copy. The loops above move directly from the vectors they are given.
    for (Step step : {Next("buttons", 2), FirstButton(), TapFirst(), TapSecond(), Replay(2)})
        steps.push_back(std::move(step));
    return script;
}

}  // namespace PizzaApp::Autoplay
