/*
 * Builds the steps that play the four serving stations in turn: ladle, ice machine, topping strip
 * and flavour board. A step pairs an action on the session, or nullptr when there is nothing to do
 * but look, with a check that returns an empty string once the expected state is on screen and
 * otherwise says what is missing. State lives in the showroom's pages, not here, so the steps
 * depend on their order: a count such as the second scoop or the third topping holds only if the
 * earlier steps ran. The last check at each station also requires the way on, which the next
 * station's opening tap needs.
 */
#include "app/autoplay/KitchenServeSteps.h"

#include <cmath>
#include <string>

#include "app/autoplay/KitchenStationSteps.h"
#include "food/KivFoodGameScrollItemGroup.h"
#include "food/kitchen/KivKitchenIcePage.h"
#include "food/kitchen/KivKitchenLadlePage.h"
#include "food/kitchen/KivKitchenPanelItem.h"
#include "food/kitchen/KivKitchenPanelPage.h"
#include "food/kitchen/KivKitchenToppingPage.h"
#include "platform/scene/Transform.h"

namespace PizzaApp::Autoplay {

namespace {

using Kiv::Food::Kitchen::KivKitchenIcePage;
using Kiv::Food::Kitchen::KivKitchenLadlePage;
using Kiv::Food::Kitchen::KivKitchenPanelPage;
using Kiv::Food::Kitchen::KivKitchenToppingPage;
using Platform::Vec2;

// Sets both the number of scoop and pour rounds and the last plate picture asked for, so a plate
// picture must exist for each number from 1 up to this one.
constexpr int PlateStages = 4;
// Also the length of PieceSpots, so raising it needs further spots there; a spot left out would be
// (0, 0), the middle of the cake.
constexpr int ToppingPieces = 4;

// Compares squared lengths, which spares a square root. A distance exactly equal to the limit
// still counts as near.
bool Near(Vec2 a, Vec2 b, float within = 0.05f) {
    return (a - b).SqrLength() <= within * within;
}

// --- ladle

Step LadleShown() {
    // With no action this step only looks, and it sets the starting point for the pours: an empty
    // plate and a ladle that can be held.
    return {"a pot of soup, a ladle and an empty plate", nullptr,
            [](Session& s) -> std::string {
                auto* page = ShownStation<KivKitchenLadlePage>(s);
                if (!page || !page->ladle) return "the ladling station is not shown";
                if (std::string why = WayOnGone(s); !why.empty()) return why;
                if (!page->ladle->scoopTarget->IsUsable() || !page->ladle->scoopable->IsUsable())
                    return "the pot or the plate has no pictures for the food";
                // An empty plate is a renderer without a sprite; Pour later expects a stage
                // picture in the same renderer.
                if (page->ladle->scoopTarget->sr->sprite) return "the plate is not empty";
                if (page->ladle->Disabled()) return "the ladle cannot be held";
                return {};
            },
            2, "ladle-1-empty"};
}

// Picks the ladle up, moves it a little and lets it go: it goes where it goes next by itself.
std::string LetGoOfLadle(Session& s) {
    auto* page = ShownStation<KivKitchenLadlePage>(s);
    if (!page) return "the ladling station is not shown";
    if (page->ladle->Disabled()) return "the ladle cannot be held";
    // The drag is laid out from wherever the ladle is now, so the same action serves at its
    // resting place, at the pot and at the plate.
    const Vec2 from = WorldAt(*page->ladle);
    return s.Drag(page->ladle->Object(), {from + Vec2(0.8f, 0.8f), from + Vec2(1.2f, 0.6f)}, 0.3f);
}

// Scoop and Pour share one action and must alternate, because the ladle's own state decides
// whether letting go scoops or pours. n starts at 1 and is the total of scoops so far, so a missed
// dip and a doubled one both fail.
Step Scoop(int n) {
    return {"let go of the empty ladle: it scoops soup from the pot (" + std::to_string(n) + ")",
            LetGoOfLadle,
            [n](Session& s) -> std::string {
                auto* page = ShownStation<KivKitchenLadlePage>(s);
                auto* ladle = page->ladle;
                if (!ladle->IsFilled.Value() || ladle->ScoopCount.Value() != n)
                    return "the ladle holds no soup";
                if (!Near(WorldAt(*ladle), WorldAt(*ladle->scoopable))) return "the ladle is not at the pot";
                // The next step drags the ladle again at once, so the dip has to be over and the
                // ladle free to be held.
                if (ladle->IsDipping() || ladle->Disabled()) return "the ladle is still dipping";
                // Fades are compared with 0.99 rather than 1, so a tiny rounding error does not
                // hold the step up.
                if (ladle->srSauce->color.a < 0.99f) return "the soup in the ladle is not shown";
                if (!ladle->scoopable->srBaseSauce->Object().IsActiveInHierarchy())
                    return "the pot's bottom is not shown";
                return {};
            },
            3, n == 1 ? "ladle-2-scooped" : ""};
}

// Checks the pour by the plate's picture: for n = 2 it must be "ladling/plateStages/kitchen/_2".
// Pours 1 to 3 leave the ladle at the plate and ready to be held, while the fourth must end the
// work, lock the ladle, send it home and bring up the way on.
Step Pour(int n) {
    return {"let go of the full ladle: it pours onto the plate (" + std::to_string(n) + " of " +
                std::to_string(PlateStages) + ")",
            LetGoOfLadle,
            [n](Session& s) -> std::string {
                auto* page = ShownStation<KivKitchenLadlePage>(s);
                auto* ladle = page->ladle;
                if (ladle->IsFilled.Value() || ladle->IsDipping()) return "the ladle has not poured";
                const std::string stage = "ladling/plateStages/kitchen/_" + std::to_string(n);
                if (PictureOf(ladle->scoopTarget->sr) != stage) return "the plate does not show " + stage;
                if (n < PlateStages) {
                    if (!Near(WorldAt(*ladle), WorldAt(*ladle->scoopTarget)))
                        return "the ladle is not at the plate";
                    // Before the last pour the ladle must stay usable, or the next Scoop could not
                    // pick it up; the empty string means the step has passed.
                    return ladle->Disabled() ? "the ladle cannot be held again" : "";
                }
                if (!ladle->IsDone.Value() || !ladle->Disabled()) return "the ladle is not done";
                // Standing still is tested together with the place, so a ladle merely passing its
                // starting point is not taken as returned.
                if (ladle->IsMoving() || !Near(WorldAt(*ladle), ladle->InitPos()))
                    return "the ladle has not gone back to where it lay";
                return WayOnOffered(s, *page);
            },
            3, n == 1 ? "ladle-3-poured" : (n == PlateStages ? "ladle-4-full" : "")};
}

// --- ice machine

Step MachineShown() {
    return {"the ice-cream machine slides in, switched off", nullptr,
            [](Session& s) -> std::string {
                auto* page = ShownStation<KivKitchenIcePage>(s);
                if (!page || !page->machine) return "the ice station is not shown";
                if (std::string why = WayOnGone(s); !why.empty()) return why;
                // The machine's body comes to rest at x = 0, with 0.01 allowed to either side;
                // being ready alone is not enough.
                if (!page->IsReady() || std::abs(page->machine->body->Position().x) > 0.01f)
                    return "the machine has not slid in";
                if (page->machine->IsPulsing()) return "the machine still bounces";
                if (page->machine->IsOn.Value() || !page->machine->srOff->Object().IsActiveInHierarchy())
                    return "the machine does not show that it is off";
                return {};
            },
            3, "ice-1-machine"};
}

// The check describes the machine in mid-freeze: on, spinning, and frost at least 0.3 opaque. It
// can be met only while the machine runs, since Frozen afterwards expects the opposite lamp,
// switch and spin.
Step SwitchOn() {
    return {"tap the switch: the machine hums and the cream spins",
            [](Session& s) -> std::string {
                auto* page = ShownStation<KivKitchenIcePage>(s);
                return page ? s.Tap(page->switchButton->Object()) : "the ice station is not shown";
            },
            [](Session& s) -> std::string {
                auto* machine = ShownStation<KivKitchenIcePage>(s)->machine;
                if (!machine->IsOn.Value()) return "the machine is not on";
                // Both lamp pictures are tested, because showing the on picture while the off
                // picture is still active would be a mixed state.
                if (!machine->srOn->Object().IsActiveInHierarchy() ||
                    machine->srOff->Object().IsActiveInHierarchy())
                    return "the lamp does not show that it is on";
                if (!machine->srSwitch->flipX) return "the switch is not turned";
                if (!machine->IsFreezing()) return "the cream does not spin";
                // Shown once a spin is well under way and the frost has begun.
                if (machine->FreezeCounter() < 1 || machine->srIce->color.a < 0.3f)
                    return "no frost is showing";
                return {};
            },
            3, "ice-2-freezing"};
}

// Waits out the freezing without touching anything. Being done is tested first, then each effect
// has to have settled: spin, frost, trembling, particles and finally the switch, which the machine
// must have turned back without a tap.
Step Frozen() {
    return {"the cream is frozen: the machine stops", nullptr,
            [](Session& s) -> std::string {
                auto* page = ShownStation<KivKitchenIcePage>(s);
                auto* machine = page->machine;
                if (!machine->IsDone.Value()) return "the cream is not frozen yet";
                if (machine->IsFreezing()) return "the cream still spins";
                if (machine->srIce->color.a < 0.99f) return "the frost is not complete";
                // The rotation may be left slightly off zero to either side, so it is compared
                // with a small limit instead of exactly.
                if (std::abs(machine->body->Rotation()) > 0.01f) return "the machine still trembles";
                if (machine->SpinParticles() > 0) return "the frost still swirls";
                if (machine->IsOn.Value() || !machine->srOff->Object().IsActiveInHierarchy() ||
                    machine->srSwitch->flipX)
                    return "the machine has not switched itself off";
                return WayOnOffered(s, *page);
            },
            6, "ice-3-frozen"};
}

// --- toppings

Step StripShown() {
    return {"a cake, and a strip of toppings slides up", nullptr,
            [](Session& s) -> std::string {
                auto* page = ShownStation<KivKitchenToppingPage>(s);
                if (!page || !page->strip || !page->target) return "the topping station is not shown";
                if (std::string why = WayOnGone(s); !why.empty()) return why;
                // Three separate conditions must end before the strip is touched: the page's
                // entry, the strip's own slide and any snapping back.
                if (!page->IsReady() || page->strip->IsMovingStrip() || page->strip->IsSnapping())
                    return "the strip is still sliding in";
                if (page->strip->Items().size() != 8) return "the strip does not show the eight toppings";
                return {};
            },
            3, "toppings-1-strip"};
}

Step ScrollStrip() {
    return {"swipe the strip to the left: it scrolls, and snaps back within its ends",
            [](Session& s) -> std::string {
                auto* page = ShownStation<KivKitchenToppingPage>(s);
                const float y = WorldAt(*page->strip).y;
                // The finger goes from x = 6 to x = -3 at the strip's own height, nine units to
                // the left, so the drag stays on the strip.
                return s.DragFrom({6, y}, {{2, y}, {-3, y}}, 0.5f);
            },
            [](Session& s) -> std::string {
                auto* strip = ShownStation<KivKitchenToppingPage>(s)->strip;
                if (s.FingerDown() || strip->IsSnapping()) return "the strip is still moving";
                // The swipe has to carry the strip all the way: after snapping, its content must
                // rest within 0.01 of the lowest x it may take, not just somewhere further left.
                if (std::abs(strip->parentItem->Position().x - strip->LowestX()) > 0.01f)
                    return "the strip did not stop at its end";
                return {};
            },
            3, "toppings-2-scrolled"};
}

// Offsets from the middle of the cake, one in each quarter, so the pieces lie well apart.
// PullTopping uses the same entry as the drop point and as the place it checks.
const Vec2 PieceSpots[ToppingPieces] = {{-2, 1.5f}, {2.2f, 1.8f}, {-1.5f, -1.8f}, {2, -1.5f}};

// Pulls the strip's n-th topping in view up and lets it go on the cake.
Step PullTopping(int n) {
    // n counts from 0 here, so the title and the expected number of pieces use n + 1.
    return {"pull a topping up out of the strip onto the cake (" + std::to_string(n + 1) + " of " +
                std::to_string(ToppingPieces) + ")",
            [n](Session& s) -> std::string {
                auto* page = ShownStation<KivKitchenToppingPage>(s);
                int inView = 0;
                for (auto* item : page->strip->Items()) {
                    const Vec2 at = WorldAt(*item);
                    // Toppings beyond 11 units to either side are passed over without being
                    // counted. For n = 2, the first two in view raise inView from 0 to 2 and are
                    // skipped, and the third is taken.
                    if (at.x < -11 || at.x > 11 || inView++ < n) continue;
                    const Vec2 to = WorldAt(*page->target) + PieceSpots[n];
                    // The first two points lead straight up, by 1 and then 2.5 units, before the
                    // path turns to the cake; a sideways move along the strip is how ScrollStrip
                    // scrolls it.
                    return s.DragFrom(at, {at + Vec2(0, 1), at + Vec2(0, 2.5f), to}, 0.6f);
                }
                return "the strip shows too few toppings";
            },
            [n](Session& s) -> std::string {
                auto* page = ShownStation<KivKitchenToppingPage>(s);
                if (s.FingerDown()) return "the finger is still down";
                if (page->target->ItemCount() != n + 1)
                    return "the cake holds " + std::to_string(page->target->ItemCount()) + " pieces";
                // The newest piece is at the back of the list. ThrowPiece relies on the same order
                // when it takes the front one as the first piece.
                auto* piece = page->target->Items().back();
                // A dropped piece is allowed twice the usual distance, 0.1 instead of 0.05.
                if (!Near(WorldAt(*piece), WorldAt(*page->target) + PieceSpots[n], 0.1f))
                    return "the piece is not where it was let go";
                if (page->strip->draggedItem->Object().IsActiveSelf())
                    return "the pulled topping still hangs";
                // The strip must be whole again before the next pull, because that pull picks its
                // topping by counting through these items.
                for (auto* item : page->strip->Items()) {
                    if (!item->Object().IsActiveSelf()) return "a topping has not come back to the strip";
                    if (item->IsPulsing()) return "a topping is still popping back";
                }
                if (n + 1 == ToppingPieces) return WayOnOffered(s, *page);
                return {};
            },
            3, n == 0 ? "toppings-3-first" : (n + 1 == ToppingPieces ? "toppings-4-decorated" : "")};
}

// Comes after all pieces are placed, and expects the count to fall from 4 to 3. The first piece
// lies left of the middle and is dragged right, ending at x = 9.5 at its own height.
Step ThrowPiece() {
    return {
        "drag the first piece off the cake: it flies away",
        [](Session& s) -> std::string {
            auto* page = ShownStation<KivKitchenToppingPage>(s);
            auto* piece = page->target->Items().front();
            const Vec2 at = WorldAt(*piece);
            return s.Drag(piece->Object(), {at + Vec2(3, 0), Vec2(9.5f, at.y)}, 0.5f);
        },
        [](Session& s) -> std::string {
            auto* page = ShownStation<KivKitchenToppingPage>(s);
            if (page->target->ItemCount() != ToppingPieces - 1) return "the piece is still on the cake";
            // One piece in the pool means the flight is already over, so this passes even when the
            // half-way moment was missed.
            if (page->target->PoolSize() == 1) return {};
            for (auto* item :
                 page->target->Object().GetComponentsInChildren<Kiv::Food::KivFoodGameToppingTargetItem>()) {
                // Seen half way up.
                if (item->IsFlying() && WorldAt(*item).y > 5) return {};
            }
            return "no piece flies away";
        },
        2, "toppings-5-thrown"};
}

// Follows ThrowPiece, whose check may pass while the piece is still in the air; here it must have
// reached the pool, and the three that remain must still be visible.
Step PieceGone() {
    return {"the thrown piece is gone, the others stay", nullptr,
            [](Session& s) -> std::string {
                auto* page = ShownStation<KivKitchenToppingPage>(s);
                if (page->target->PoolSize() != 1) return "the thrown piece is not put away";
                for (auto* piece : page->target->Items())
                    if (!piece->Object().IsActiveInHierarchy()) return "a piece on the cake is hidden";
                return {};
            },
            2, ""};
}

// --- paged panel

Kiv::Food::Kitchen::KivKitchenPanelItem* Flavour(KivKitchenPanelPage& page, const std::string& id) {
    // Searches the board's pages in order and returns the first item with that id. The result is
    // null when no item has it, or when the item found is not a KivKitchenPanelItem.
    for (auto* group : page.panel->Groups())
        for (auto* item : group->Items())
            if (item->id == id) return dynamic_cast<Kiv::Food::Kitchen::KivKitchenPanelItem*>(item);
    return nullptr;
}

Step BoardShown() {
    return {"a cone, and a board of flavours slides in", nullptr,
            [](Session& s) -> std::string {
                auto* page = ShownStation<KivKitchenPanelPage>(s);
                if (!page || !page->panel) return "the panel station is not shown";
                if (std::string why = WayOnGone(s); !why.empty()) return why;
                if (!page->IsReady() || page->panel->IsMoving()) return "the board is still sliding in";
                if (!Near(WorldAt(*page->panel), page->panel->showPos))
                    return "the board is not in its place";
                // Page numbers count from 0. The first flavour tapped has to be on this page.
                if (page->panel->CurScrollIdx() != 0) return "the board does not show its first page";
                return {};
            },
            3, "panel-1-board"};
}

// scoops is the total expected on the cone after this tap, not the number added. The id is
// captured by value because the lambdas run after this function has returned, when the reference
// may no longer be valid.
Step TapFlavour(const std::string& id, int scoops, const std::string& shot) {
    return {"tap " + id + " on the board: a scoop flies onto the cone",
            [id](Session& s) -> std::string {
                auto* page = ShownStation<KivKitchenPanelPage>(s);
                auto* item = page ? Flavour(*page, id) : nullptr;
                if (!item) return "the board has no " + id;
                // Aims at the centre of the picture's bounds, which need not be the item's own
                // position.
                const Vec2 at = item->BoundRenderer()->Bounds().center.XY();
                const Vec2 board = WorldAt(*page->panel);
                // A flavour more than 5 units to the side of the board's middle belongs to another
                // page, so the action stops here instead of pressing beside the board.
                if (std::abs(at.x - board.x) > 5) return id + " is not on the page in view";
                // The board takes the press and hands it to the flavour under the finger.
                return s.DragFrom(at, {at}, 0);
            },
            [id, scoops](Session& s) -> std::string {
                auto* page = ShownStation<KivKitchenPanelPage>(s);
                if (static_cast<int>(page->Scoops().size()) != scoops || page->IsFlying())
                    return "the scoop has not landed on the cone";
                auto* scoop = page->Scoops().back();
                if (PictureOf(scoop) != "icecream/scoop_" + id) return "the cone does not show " + id;
                // Scoops are stacked in even steps from the top of the cone: the first sits at
                // coneTop itself, the third two scoopStep higher up the stack.
                const Vec2 slot =
                    page->coneTop->Position().XY() + page->scoopStep * static_cast<float>(scoops - 1);
                if (!Near(WorldAt(*scoop), slot)) return "the scoop is not on the cone";
                // The way on is required only at the number of scoops the page itself calls
                // enough.
                if (scoops == page->scoopsEnough) return WayOnOffered(s, *page);
                return {};
            },
            2, shot};
}

Step SwipeBoard() {
    return {"swipe the board to the left: its second page comes into view",
            [](Session& s) -> std::string {
                auto* page = ShownStation<KivKitchenPanelPage>(s);
                // Starts 3 units right of the board's middle and 2.5 below it, then moves 4 units
                // left, ending 1 unit left of the middle.
                const Vec2 at = WorldAt(*page->panel) + Vec2(3, -2.5f);
                return s.DragFrom(at, {at + Vec2(-1.5f, 0), at + Vec2(-4, 0)}, 0.4f);
            },
            [](Session& s) -> std::string {
                auto* page = ShownStation<KivKitchenPanelPage>(s);
                if (page->panel->CurScrollIdx() != 1) return "the board did not turn its page";
                // A turned page index does not mean the pages have arrived, so each one must stop
                // gliding before the second page's position is measured.
                for (auto* group : page->panel->Groups())
                    if (group->IsGliding()) return "the pages are still gliding";
                const auto& groups = page->panel->Groups();
                if (std::abs(groups[1]->GetTransform().LocalPosition().x) > 0.01f)
                    return "the second page is not in the middle";
                if (PictureOf(page->dots[1]) != "icecream/dotOn")
                    return "the dots do not show the second page";
                return {};
            },
            2, "panel-3-second-page"};
}

}  // namespace

// Puts the stations in the order the showroom leads through them; each TapNextStation needs the
// way on that the previous station's last check has waited for.
std::vector<Step> KitchenServeSteps() {
    std::vector<Step> steps{TapNextStation("ladle"), LadleShown()};
    for (int n = 1; n <= PlateStages; ++n) {
        steps.push_back(Scoop(n));
        steps.push_back(Pour(n));
    }
    // The elements of a braced list are const, so the loop copies each step and then moves that
    // copy into the vector.
    for (Step step : {TapNextStation("ice"), MachineShown(), SwitchOn(), Frozen(), TapNextStation("toppings"),
                      StripShown(), ScrollStrip()})
        steps.push_back(std::move(step));
    for (int n = 0; n < ToppingPieces; ++n) steps.push_back(PullTopping(n));
    // The swipe has to stand between strawberry and chocolate, because TapFlavour refuses a
    // flavour that is not on the page in view. The scoop totals 1, 2 and 3 follow the same order.
    for (Step step : {ThrowPiece(), PieceGone(), TapNextStation("panel"), BoardShown(),
                      TapFlavour("strawberry", 1, "panel-2-first-scoop"), SwipeBoard(),
                      TapFlavour("chocolate", 2, ""), TapFlavour("mint", 3, "panel-4-cone")})
        steps.push_back(std::move(step));
    return steps;
}

}  // namespace PizzaApp::Autoplay
