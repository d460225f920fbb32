/*
 * Plays the game's last page and leaves it: the pizza rides the peel into the oven, is served,
 * gets bitten, and then replay or home is tapped twice. A step with no action only waits; a check
 * that answers a text such as "still sliding in" is asked again until it answers an empty one or
 * the step's timeout runs out. The steps after the bake share one EndState, in which a step stores
 * counts before a tap so that later checks can compare against them. That makes their order
 * binding: the review count taken when the game ends is used by the very last step.
 */
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "app/autoplay/GameSteps.h"
#include "app/autoplay/GateSteps.h"
#include "app/autoplay/Session.h"
#include "audio/ZSfxManager.h"
#include "engine/ZParticleObject.h"
#include "engine/ZParticlePool.h"
#include "food/KivFoodBtnRateUs.h"
#include "food/KivFoodGameBiteable.h"
#include "food/KivFoodGameButton.h"
#include "food/KivFoodGameDoughPeel.h"
#include "food/KivFoodSystem.h"
#include "pizza/KPGameController.h"
#include "pizza/KPGamePageBaking.h"
#include "pizza/KPGamePizza.h"
#include "pizza/KPMoreGames.h"
#include "platform/app/UrlOpener.h"
#include "platform/render/SpriteMask.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/RectTransform.h"
#include "platform/scene/SceneObject.h"
#include "platform/services/ReviewService.h"
#include "services/KivConstants.h"
#include "services/KivParentalGate.h"
#include "services/KivParentalGateKey.h"
#include "services/KivSceneLoader.h"
#include "ui/KivHudTutorFinger.h"

namespace PizzaApp::Autoplay {

namespace {

using Kiv::Pizza::KPGameController;
using Kiv::Pizza::KPGamePageBaking;
using Platform::Vec2;
using Stage = KPGamePageBaking::Stage;

// Where the three bites go, from the pizza's middle: apart from each other, inside every shape.
const Vec2 BiteOffsets[] = {{-1.8f, 1.2f}, {1.9f, 0.9f}, {0.2f, -2.0f}};
// A bite this near the tap is where the child bit (a finger lands to the pixel, a bite jitters the pizza).
constexpr float BiteNear = 0.3f;
// The page has its pizza at the origin; it is served here.
constexpr Vec2 ServePos{0, -1};

// What the end's steps hand on to each other.
struct EndState {
    // Games started up to the tap on replay or home. A replay must raise it by exactly one.
    int playCount = 0;
    // Review requests counted when the end had fully shown. Comparing with this number keeps
    // requests from earlier games out of the result.
    int reviewsBefore = 0;
    // How many pages had been opened before the tap under test. The list of opened pages grows
    // over the whole run, so the checks look at the difference, not at the total.
    std::size_t openedBefore = 0;
    // The check of the leaving step runs many times, but the second tap must be made just once.
    bool tappedTwice = false;
};
using EndPtr = std::shared_ptr<EndState>;

// Steps after PageArrives use the result without a null test, so they have to come after it.
// TapAgain does test it, because the page can go away while the game is being left.
KPGamePageBaking* Baking(Session& s) {
    return s.Find<KPGamePageBaking>(true);
}

// The review prompts asked of the system so far: each ask is one request of a review flow.
int ReviewRequests(Session& s) {
    // Only the desktop service keeps a record that can be counted. With another service the answer
    // is -1 each time, so a difference between two calls is 0.
    auto* desktop = dynamic_cast<Platform::DesktopReviewService*>(&Platform::ReviewService::Of(s.World()));
    if (!desktop) return -1;
    int count = 0;
    for (const std::string& what : desktop->Recorded())
        if (what == "request") ++count;
    return count;
}

// The distance is in world units and the limit is strict: 0.04 apart counts as the same place,
// 0.05 does not.
bool Near2(Vec2 a, Vec2 b) {
    return Vec2::Distance(a, b) < 0.05f;
}

// One playing effect with the id is enough, as the pool may hold several. Without a controller or
// a pool the answer is false, which makes a check wait and not crash.
bool EffectPlays(Session& s, const std::string& id) {
    KPGameController* gc = Controller(s);
    if (!gc || !gc->ParticlePool()) return false;
    for (auto* effect : gc->ParticlePool()->Objects())
        if (effect->ObjId() == id && effect->IsPlaying()) return true;
    return false;
}

bool SoundPlays(Session& s, const std::string& id) {
    KPGameController* gc = Controller(s);
    return gc && gc->Sfx() && gc->Sfx()->IsSoundPlaying(id);
}

// Empty when the button has slid in and stays where it shows.
std::string ButtonIn(const Kiv::Food::KivFoodGameButton* button, const std::string& what) {
    // The order matters: the null test guards the rest, and the place is compared only once the
    // sliding is over. A button without a RectTransform passes without the comparison; with one it
    // may be up to 1 off in anchored units.
    if (!button || !button->Object().IsActiveInHierarchy()) return what + " is not shown";
    if (button->IsMoving()) return what + " is still sliding in";
    auto* rt = button->Object().GetComponent<Platform::RectTransform>();
    if (rt && Vec2::Distance(rt->anchoredPosition, button->showPos) > 1) return what + " is not in its place";
    return {};
}

// Compares the world position, so it works the same whether the pizza hangs on the page or on the
// peel. `where` completes the sentence "the pizza is not ...".
std::string PizzaAt(const KPGamePageBaking& page, Vec2 at, const std::string& where) {
    if (!Near2(page.pizza->GetTransform().Position().XY(), at)) return "the pizza is not " + where;
    return {};
}

Step PageArrives(std::shared_ptr<GamePlay> g) {
    return {"the baking page shows with the pizza in the middle", nullptr,
            [g](Session& s) -> std::string {
                if (std::string why = PageShown(s, *g, "baking"); !why.empty()) return why;
                KPGamePageBaking* page = Baking(s);
                if (!page || !page->pizza || !page->paddle || !page->bgGroup) return "the page has no oven";
                const Platform::Transform* parent = page->pizza->GetTransform().Parent();
                // Both parents are right here: the peel may already have taken the pizza by the
                // time the rest of this check holds.
                if (parent != &page->GetTransform() && parent != &page->paddle->GetTransform())
                    return "the pizza is not on the baking page";
                KPGameController* gc = Controller(s);
                if (!gc->btnBack || !gc->btnBack->Object().IsActiveInHierarchy())
                    return "the home button does not show while baking";
                std::vector<std::string> expected{"mixing", "shaping", "sauce", "decorating", "baking"};
                // The whole list is compared, so a page that was skipped, shown twice or shown in
                // another order fails just the same.
                if (g->pages != expected) return "the pages were shown out of order";
                return {};
            },
            2, "40-baking"};
}

Step PeelTakesPizza() {
    return {"the peel glides under the pizza and takes it", nullptr,
            [](Session& s) -> std::string {
                KPGamePageBaking* page = Baking(s);
                // The pizza changes parent to the peel, and from then on moves with it. The next
                // tests want the peel at rest with the pizza still at the origin, which is the
                // state before it is carried off.
                if (page->pizza->GetTransform().Parent() != &page->paddle->GetTransform())
                    return "the peel has not taken the pizza";
                if (page->paddle->IsPaddling()) return "the peel is still on its way";
                if (std::string why = PizzaAt(*page, {0, 0}, "at the middle"); !why.empty()) return why;
                return {};
            },
            3, "40b-peel"};
}

Step OvenComes() {
    return {"the oven scrolls into view", nullptr,
            [](Session& s) -> std::string {
                KPGamePageBaking* page = Baking(s);
                // The kitchen and the oven scroll as one group. Only its height is compared:
                // bgGroupBakeY while baking, 0 again once the pizza is out.
                if (std::abs(page->bgGroup->Position().y - page->bgGroupBakeY) > 0.05f)
                    return "the oven has not come into view";
                return {};
            },
            3, "41-oven"};
}

// Halfway through the bake, so that the smoke has risen and the oven glows.
Step PizzaBakes(std::shared_ptr<GamePlay> g) {
    return {"the peel carries the pizza into the oven and it bakes: smoke, the sauce, melted cheese", nullptr,
            [g](Session& s) -> std::string {
                KPGamePageBaking* page = Baking(s);
                // Everything in this check must hold at one and the same moment, since each new
                // try starts again from this first test.
                if (page->CurStage() != Stage::Baking) return "the pizza is not baking";
                // The pizza's own place in the oven is given by the peel's height there, with x
                // staying 0.
                if (std::string why = PizzaAt(*page, {0, page->paddleY}, "in the oven"); !why.empty())
                    return why;
                if (!EffectPlays(s, page->particleSmoke)) return "no smoke rises";
                if (!SoundPlays(s, page->sfxBakeStart)) return "the oven makes no sound";
                Kiv::Pizza::KPGamePizza* pizza = page->pizza;
                KPGameController* gc = Controller(s);
                // The baked pizza must carry the colour chosen on the sauce page, so the
                // controller's choice is compared with what the renderer really shows.
                if (!SameColor(pizza->srSauce->color, gc->SelectedSauceColor.Value()))
                    return "the sauce area shows " + ColorText(pizza->srSauce->color) + ", not the sauce " +
                           ColorText(gc->SelectedSauceColor.Value());
                if (!pizza->srMeltedCheese || !pizza->srMeltedCheese->Object().IsActiveInHierarchy())
                    return "no melted cheese shows";
                // The cheese picture depends on the chosen shape: a shape named "heart" would need
                // "shapes/heart_cheese".
                if (std::string why = SpriteIs(pizza->srMeltedCheese,
                                               "shapes/" + g->choices.shape + "_cheese", "the cheese");
                    !why.empty())
                    return why;
                if (pizza->dough && pizza->dough->Object().IsActiveInHierarchy())
                    return "the ball of dough shows";
                // Placed last so that the step cannot pass before 2.5 s, when all of the above
                // must still be true. With the timeout of 6 s this leaves 3.5 s for a slow start,
                // and the screenshot shows a bake well under way.
                if (s.StepTime() < 2.5f) return "the pizza has baked for a moment only";
                return {};
            },
            6, "42-in-oven"};
}

Step PizzaComesOut() {
    return {"the pizza comes out of the oven and the kitchen scrolls back", nullptr,
            [](Session& s) -> std::string {
                KPGamePageBaking* page = Baking(s);
                // End is accepted beside Serving because the page may move on to its next stage
                // while the kitchen is still scrolling back.
                if (page->CurStage() != Stage::Serving && page->CurStage() != Stage::End)
                    return "the pizza is still in the oven";
                if (std::abs(page->bgGroup->Position().y) > 0.05f) return "the kitchen has not come back";
                return {};
            },
            7, "42b-out"};
}

// Everything of the end: the game is over, the finger invites a bite, confetti, the end buttons and the
// panel of other games.
Step GameEnds(EndPtr e) {
    return {"the game is over: confetti, the finger on the pizza, rate-us, home, replay, other games",
            nullptr,
            [e](Session& s) -> std::string {
                KPGamePageBaking* page = Baking(s);
                KPGameController* gc = Controller(s);
                if (!gc->IsGameOver.Value()) return "the game is not over";
                // The pizza has moved from the origin to its serving place. The bites later count
                // on this place, so it is settled here first.
                if (std::string why = PizzaAt(*page, ServePos, "served in front"); !why.empty()) return why;
                if (std::string why = FingerShown(s); !why.empty()) return why;
                if (gc->btnBack && gc->btnBack->Object().IsActiveInHierarchy())
                    return "the game's own home button still shows";
                if (std::string why = ButtonIn(page->btnRateUs, "rate-us"); !why.empty()) return why;
                // Either state will do, so the answer does not hang on the instant at which the
                // check looks.
                if (!page->btnRateUs->IsShaking() && !page->btnRateUs->IsWaiting())
                    return "rate-us does not wiggle";
                if (std::string why = ButtonIn(page->btnHome, "home"); !why.empty()) return why;
                if (std::string why = ButtonIn(page->btnReplay, "replay"); !why.empty()) return why;
                if (!page->btnMoreGames || !page->btnMoreGames->Object().IsActiveInHierarchy())
                    return "the other games are not shown";
                if (page->btnMoreGames->IsMoving()) return "the other games are still sliding in";
                if (!page->pizza->biteable || !page->pizza->biteable->IsEnabled.Value())
                    return "the pizza cannot be bitten";
                if (!EffectPlays(s, page->particleEnd)) return "no confetti";
                // Taken only after every other test has passed and before any of the end's buttons
                // is tapped, so that whatever is asked for from here on is due to the steps that
                // follow.
                e->reviewsBefore = ReviewRequests(s);
                return {};
            },
            4, "43-end"};
}

// A tap on rate-us brings up the grown-up check and opens nothing; a grown-up answers it, and the store
// page opens once.
Step EndRateUs(EndPtr e) {
    return {"tap rate-us: the grown-up check comes up and nothing opens",
            [e](Session& s) -> std::string {
                // The count is taken before the tap. Taken after it, a page opened by the tap
                // itself would go unnoticed.
                e->openedBefore = Opened(s).size();
                return s.Tap(Baking(s)->btnRateUs->Object());
            },
            [e](Session& s) -> std::string {
                // Asked first on each try: once a page has opened, the counts stay apart and the
                // step can no longer pass, even if the check comes up too. The gate must also have
                // finished its animation, because the next step taps its keys.
                if (Opened(s).size() != e->openedBefore) return "the store page opened without the check";
                Kiv::KivParentalGate* gate = Gate(s);
                if (!gate || !gate->IsShown() || gate->IsAnimating())
                    return "the grown-up check is not shown";
                return {};
            },
            2, "44-grown-up-check"};
}

Step AnswerCheck(EndPtr e, std::size_t index) {
    // `index` counts from 0, the step's name from 1. If kDigits were 3, index 2 would be the last
    // and the only one allowed to open a page.
    const bool last = index + 1 == Kiv::KivParentalGate::kDigits;
    return {
        "a grown-up taps number " + std::to_string(index + 1) + (last ? ": the store page opens once" : ""),
        [index](Session& s) { return TapAskedKey(s, index); },
        [e, last](Session& s) -> std::string {
            // An early number must leave the count as EndRateUs stored it; a page that opens
            // before the last number fails the step.
            if (!last) return Opened(s).size() == e->openedBefore ? "" : "the page opened too soon";
            if (Gate(s)->ShownObject().IsActiveInHierarchy()) return "the grown-up check is still shown";
            const std::string page = Kiv::KivConstants::RateUsUrl().Get();
            // The size is tested first, so back() is reached only when the list has at least one
            // entry. Exactly one more is wanted: with 2 pages opened before, there must now be 3,
            // the last being the rate-us address.
            if (Opened(s).size() != e->openedBefore + 1 || Opened(s).back() != page)
                return "the store page " + page + " did not open once";
            return {};
        },
        2, "44b-number-" + std::to_string(index + 1)};
}

// A second tap at once opens nothing more and asks nothing: the same page was opened a moment ago.
Step RateUsAgainAtOnce(EndPtr e) {
    return {"tap rate-us again at once: nothing more opens",
            [](Session& s) -> std::string { return s.Tap(Baking(s)->btnRateUs->Object()); },
            [e](Session& s) -> std::string {
                // That nothing happens can only be seen after some time, so the check holds back
                // for 0.3 s to give a late page or gate the chance to turn up.
                if (s.StepTime() < 0.3f) return "waiting";
                if (Gate(s)->IsShown()) return "the grown-up check asks again";
                // openedBefore still dates from before the first tap on rate-us, which is why one
                // page more is right here and two would be wrong.
                if (Opened(s).size() != e->openedBefore + 1) return "the store page opened twice";
                return {};
            },
            1, "44c-again"};
}

// The panel of other games leaves the app through the same check: closed, nothing opens.
Step MoreGamesAsks(EndPtr e) {
    return {"tap the other games: the grown-up check comes up and nothing opens",
            [e](Session& s) -> std::string {
                // Stores the count anew, for this tap and for CloseCheck, which compares with the
                // same number.
                e->openedBefore = Opened(s).size();
                return s.Tap(Baking(s)->btnMoreGames->Object());
            },
            [e](Session& s) -> std::string {
                if (Opened(s).size() != e->openedBefore) return "a store page opened without the check";
                Kiv::KivParentalGate* gate = Gate(s);
                if (!gate || !gate->IsShown() || gate->IsAnimating())
                    return "the grown-up check is not shown";
                return {};
            },
            2, "44-other-games-check"};
}

Step CloseCheck(EndPtr e) {
    return {"close the grown-up check: nothing opens",
            [](Session& s) -> std::string {
                // The gate was seen fully shown by the step before. The object under the close
                // button is what gets tapped, as a player would do it.
                Kiv::KivParentalGate* gate = Gate(s);
                if (!gate || !gate->btnClose) return "the check has no close button";
                return s.Tap(gate->btnClose->Object());
            },
            [e](Session& s) -> std::string {
                // The gate has to be gone and the count unchanged together: closing must not be
                // taken for a right answer.
                if (Gate(s)->ShownObject().IsActiveInHierarchy()) return "the grown-up check is still shown";
                if (Opened(s).size() != e->openedBefore) return "a store page opened";
                return {};
            },
            2, "44d-closed"};
}

// Every picture of the pizza that shows, its cut lines too, is cut by the bites.
std::string HolesThroughEveryLayer(const KPGamePageBaking& page) {
    // VisibleOutsideMask draws a sprite only where no mask lies, so each bite, being a mask,
    // punches a hole. One renderer with another setting would show unbitten through the hole; the
    // first such one is named.
    for (auto* sr : page.pizza->Object().GetComponentsInChildren<Platform::SpriteRenderer>())
        if (sr->maskInteraction != Platform::SpriteMaskInteraction::VisibleOutsideMask)
            return "the bites do not cut through " + Describe(&sr->Object());
    return {};
}

// `number` runs from 1 to 3 and picks BiteOffsets[number - 1], so a further bite needs a further
// offset in that array.
Step Bite(int number) {
    return {"bite the pizza (" + std::to_string(number) + ")",
            [number](Session& s) -> std::string {
                // Aims from where the pizza is at this moment, which may be slightly off its
                // serving place if it still jitters from the bite before.
                Vec2 at = Baking(s)->pizza->GetTransform().Position().XY() + BiteOffsets[number - 1];
                return TapWorld(s, at);
            },
            [number](Session& s) -> std::string {
                KPGamePageBaking* page = Baking(s);
                const auto& bites = page->pizza->biteable->BiteObjects();
                // Bites add up, so the count must equal the number of this one: a tap that made
                // none or two fails.
                if (static_cast<int>(bites.size()) != number)
                    return "the pizza has " + std::to_string(bites.size()) + " bites";
                // Worked out from the resting place, not the jittering one. Bite 1 is expected at
                // (0, -1) + (-1.8, 1.2) = (-1.8, 0.2), and BiteNear allows for the difference. The
                // newest bite is the last in the list.
                Vec2 at = ServePos + BiteOffsets[number - 1];
                const Platform::SpriteMask* bite = bites.back();
                if (!bite->Object().IsActiveInHierarchy() ||
                    Vec2::Distance(bite->GetTransform().Position().XY(), at) > BiteNear)
                    return "there is no bite where the pizza was tapped";
                KPGameController* gc = Controller(s);
                if (gc->tutorFinger && gc->tutorFinger->Object().IsActiveInHierarchy())
                    return "the finger still shows after a bite";
                // Looked at after every bite, so a layer that stops being cut later on is found as
                // well.
                if (std::string why = HolesThroughEveryLayer(*page); !why.empty()) return why;
                if (number == 1 && !SoundPlays(s, page->pizza->biteable->sfxBite))
                    return "the bite makes no sound";
                return {};
            },
            2, "45-bite-" + std::to_string(number)};
}

// The game scene loads afresh: one more game started, and nothing of the last one chosen.
std::string FreshGame(Session& s, const EndState& e) {
    // On a replay the scene is called "Game" before and after, so the name alone proves nothing.
    // The play counter tells the new game from the old one, and it must be exactly one higher: a
    // double tap that started two games would never pass.
    if (s.World().ActiveSceneName() != "Game") return "the scene is \"" + s.World().ActiveSceneName() + "\"";
    auto* food = s.System<Kiv::Food::KivFoodSystem>();
    if (!food || food->PlayCounter() != e.playCount + 1) return "no new game has started";
    KPGameController* gc = Controller(s);
    if (!gc || gc->CurPage() != 0 || gc->IsGameOver.Value()) return "the new game is not at its start";
    // A fresh game has empty choices, white dough and a fully transparent sauce colour. Anything
    // else was carried over.
    if (!gc->SelectedShape.Value().empty() || !gc->SelectedTopping.Value().empty() ||
        !gc->SelectedDoughIngreds().empty() || !gc->SelectedSauces().empty() ||
        !SameColor(gc->SelectedDoughColor.Value(), Platform::Color::White()) ||
        !SameColor(gc->SelectedSauceColor.Value(), Platform::Color{0, 0, 0, 0}))
        return "the new game still holds choices of the last one";
    return {};
}

Kiv::Food::KivFoodGameButton* LeaveButton(Session& s, bool replay) {
    KPGamePageBaking* page = Baking(s);
    return replay ? page->btnReplay : page->btnHome;
}

// A second tap on the button follows the first as soon as the finger is up again, while the game is
// being left; the scene loads once all the same (or the loader's cover takes the second tap).
std::string TapAgain(Session& s, EndState& e, bool replay) {
    // Returns without tapping while the first tap is still being made, and also when the page or
    // the game scene has gone, as there is no button left to tap then.
    if (e.tappedTwice || s.FingerDown() || !Baking(s) || s.World().ActiveSceneName() != "Game") return {};
    // Set before the tap, so that a tap that finds no button is not tried again on the next call.
    e.tappedTwice = true;
    // A second tap that cannot land is only noted, not failed. The function answers an empty text
    // either way, and its caller does not look at it.
    if (std::string why = s.Tap(LeaveButton(s, replay)->Object()); !why.empty())
        s.SetNote("the second tap finds " + why);
    return {};
}

// A scene without a loader counts as done. With one, it must be neither busy nor still active over
// the new scene.
std::string LoaderDone(Session& s) {
    auto* loader = s.System<Kiv::KivSceneLoader>();
    if (loader && (loader->IsBusy() || loader->Object().IsActiveInHierarchy()))
        return "the loader still covers the game";
    return {};
}

Step Leave(EndPtr e, bool replay) {
    return {replay ? "tap replay twice: a fresh game starts, once, and no review prompt comes"
                   : "tap home twice: the menu opens, once, and the review prompt is asked for",
            [e, replay](Session& s) -> std::string {
                // Both values are set before the first tap: the count to compare with afterwards,
                // and the flag that lets TapAgain make its one tap.
                auto* food = s.System<Kiv::Food::KivFoodSystem>();
                e->playCount = food ? food->PlayCounter() : 0;
                e->tappedTwice = false;
                return s.Tap(LeaveButton(s, replay)->Object());
            },
            [e, replay](Session& s) -> std::string {
                // Comes before the tests of the new scene, because once that scene is up the
                // chance of a second tap on the old button is gone.
                TapAgain(s, *e, replay);
                if (replay) {
                    if (std::string why = FreshGame(s, *e); !why.empty()) return why;
                } else if (s.World().ActiveSceneName() != "Menu") {
                    return "the scene is \"" + s.World().ActiveSceneName() + "\"";
                }
                if (std::string why = LoaderDone(s); !why.empty()) return why;
                // Only requests since the end showed count. With 1 before and 2 now the difference
                // is 1, right for home and wrong for replay. On the way home exactly one is
                // wanted, so the double tap may not ask twice.
                int asked = ReviewRequests(s) - e->reviewsBefore;
                if (asked != (replay ? 0 : 1))
                    return "the review prompt was asked for " + std::to_string(asked) + " times";
                return {};
            },
            5, replay ? "46-replay" : "46-home"};
}

}  // namespace

// The end's visit to the world outside: after a replay rate-us (a grown-up lets the store page open, a
// second tap opens nothing more), before going home the other games (the check is closed).
std::vector<Step> BakingPageSteps(std::shared_ptr<GamePlay> g) {
    // Made anew on each call and shared by the steps of this one game, so two games in a launch do
    // not mix their counts.
    auto e = std::make_shared<EndState>();
    const bool replay = g->choices.leave == GameChoices::Leave::Replay;
    std::vector<Step> steps{PageArrives(g), PeelTakesPizza(), OvenComes(),
                            PizzaBakes(g),  PizzaComesOut(),  GameEnds(e)};
    // Both branches end with the grown-up check closed, so the bites and the leaving start from
    // the plain end page. Going home makes 6 + 2 + 3 + 1 = 12 steps; a replay makes 12 and one for
    // each digit of the check.
    if (replay) {
        steps.push_back(EndRateUs(e));
        for (std::size_t i = 0; i < Kiv::KivParentalGate::kDigits; ++i) steps.push_back(AnswerCheck(e, i));
        steps.push_back(RateUsAgainAtOnce(e));
    } else {
        steps.push_back(MoreGamesAsks(e));
        steps.push_back(CloseCheck(e));
    }
    for (int bite = 1; bite <= 3; ++bite) steps.push_back(Bite(bite));
    steps.push_back(Leave(e, replay));
    return steps;
}

}  // namespace PizzaApp::Autoplay
