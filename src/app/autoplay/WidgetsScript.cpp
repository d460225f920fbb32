/*
 * Plays the widgets scene from its first screen to the last as one fixed sequence of steps, each
 * pairing an action of the finger with a check of what the scene then shows. The functions that
 * return a Step only build it; its lambdas run later against the Session and look the controller
 * up again each time. A check returns an empty string when all is as expected and otherwise the
 * reason it is not. Most checks end in StatusIs, so the line at the bottom confirms that the scene
 * took the action. The steps share no state but the scene itself, so each relies on what the ones
 * before it left there.
 */
#include "app/autoplay/WidgetsScript.h"

#include <cmath>
#include <optional>
#include <string>

#include "app/autoplay/Session.h"
#include "engine/ScreenUtils.h"
#include "platform/render/Camera.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "ui/KivWidgetsController.h"
#include "ui/ZLocaleSystem.h"

namespace PizzaApp::Autoplay {

namespace {

using Kiv::KivWidgetsController;

// How long the finger rests on the hold button: well short of its countdown, and past it.
constexpr float EarlyHoldSeconds = 0.4f;
constexpr float SwipeSeconds = 0.35f;
// In world units, since it is added to the carousel's world position; the direction passed to
// Swipe gives it its sign.
constexpr float SwipeLength = 5;

// Looked up on every call and not kept in a step, because the steps are built before there is a
// scene to search.
KivWidgetsController* Controller(Session& s) {
    return s.Find<KivWidgetsController>();
}

// Checks the status twice: the key the controller holds, then the words on screen against the
// locale's text for that key. The second catches a line whose key changed while its text did not.
std::string StatusIs(Session& s, const std::string& key) {
    KivWidgetsController* c = Controller(s);
    if (!c) return "the scene has no widgets controller";
    if (c->StatusKey() != key)
        return "the line at the bottom says \"" + c->StatusKey() + "\", not \"" + key + "\"";
    const auto* text = c->status ? c->status->GetComponent<Platform::Text>() : nullptr;
    auto* locale = s.System<Zorvel::ZLocaleSystem>();
    // A key without a translation becomes an empty string here; the test for an empty text below
    // then fails the step, so two empty strings never count as a match.
    std::string expected = locale ? locale->GetText(key).value_or("") : "";
    if (!text || text->text.empty() || text->text != expected)
        return "the line at the bottom does not read its text";
    s.SetNote("\"" + text->text + "\"");
    return {};
}

// Passes only once the change of screen is complete: `id` is the single showing, nothing is
// fading, and no other screen is visible.
std::string ScreenShown(Session& s, const std::string& id) {
    KivWidgetsController* c = Controller(s);
    if (!c || !c->screens) return "the scene has no screens";
    const auto& shown = c->screens->Showings();
    if (shown.size() != 1 || shown.front()->id != id) return "the screen \"" + id + "\" is not the one shown";
    if (c->screens->IsTransitioning()) return "the screens are still fading";
    // The list of showings alone would not reveal a screen that left it but stayed visible, so
    // each of the others is asked itself.
    for (const auto& [other, screen] : c->screens->Screens())
        if (other != id && screen->IsVisible()) return "the screen \"" + other + "\" is still shown";
    return {};
}

// A UI element's middle as a point of the world, where a finger can rest on it.
std::optional<Platform::Vec2> WorldPointOf(const Platform::SceneObject& ui) {
    // Goes by way of the screen: the element's screen point is turned into a world point by the
    // main camera. Without either there is no result, and the caller reports that the element
    // cannot be seen.
    std::optional<Platform::Vec2> screen = Zorvel::ScreenUtils::ScreenPointOf(ui);
    const Platform::Camera* camera = Platform::Camera::Main();
    if (!screen || !camera) return std::nullopt;
    return camera->ScreenToWorldPoint({*screen, 0}).XY();
}

// A missing button fails the step with `what` in the message; otherwise the result is that of the
// tap.
std::string TapButton(Session& s, Platform::Button* button, const std::string& what) {
    if (!button) return "there is no " + what;
    return s.Tap(button->Object());
}

Step Opens() {
    return {"the widgets scene opens on the hold screen", nullptr,
            [](Session& s) -> std::string {
                if (s.World().ActiveSceneName() != "Widgets") return "the scene is not \"Widgets\"";
                if (std::string why = ScreenShown(s, "hold"); !why.empty()) return why;
                return StatusIs(s, "widgets_hold_hint");
            },
            5, "1-hold"};
}

// `firstPlate` is how full the first plate must be after this hold, counting the holds before it,
// not what this one adds. The step's limit grows with the hold: 1.6 s of holding gives 4.6 s in
// all.
Step Hold(float seconds, std::string name, std::string status, float firstPlate, std::string shot) {
    return {
        std::move(name),
        [seconds](Session& s) -> std::string {
            KivWidgetsController* c = Controller(s);
            if (!c || !c->btnHold) return "there is no hold button";
            std::optional<Platform::Vec2> at = WorldPointOf(c->btnHold->Object());
            if (!at) return "the hold button cannot be seen";
            // The only point of the drag is the button's own middle, so the finger stays where it
            // is for `seconds` instead of moving off.
            return s.Drag(c->btnHold->Object(), {*at}, seconds);
        },
        [status, firstPlate](Session& s) -> std::string {
            KivWidgetsController* c = Controller(s);
            if (c->btnHold->IsHeld()) return "the hold button is still held";
            if (!c->plates || c->plates->Items().empty()) return "there are no plates";
            const Kiv::KivHudProgress& plate = *c->plates->Items().front();
            if (std::fabs(plate.Percentage.Value() - firstPlate) > 1e-4f)
                return "the first plate is " + std::to_string(plate.Percentage.Value()) + " full";
            // The picture is compared apart from the value, as one could change without the other;
            // its fill is expected to stop at 1.
            if (plate.imgFilled && std::fabs(plate.imgFilled->fillAmount - std::min(firstPlate, 1.f)) > 1e-4f)
                return "the first plate does not show how full it is";
            // The tick must be there exactly when the plate is full: at 0 and 0.5 a tick fails the
            // step, at 1 a missing one does.
            bool tick = plate.imgTick && plate.imgTick->enabled;
            if (tick != (firstPlate >= 1))
                return tick ? "the first plate shows a tick too soon" : "the full plate has no tick";
            return StatusIs(s, status);
        },
        seconds + 3, std::move(shot)};
}

// `tab` counts from 0 in the controller's tabs and must belong to `screen`, as the check looks for
// the screen by its id alone.
Step SwitchTo(const std::string& screen, int tab, const std::string& hint, std::string shot) {
    return {"switch to the \"" + screen + "\" screen",
            [tab](Session& s) -> std::string {
                KivWidgetsController* c = Controller(s);
                if (!c || tab >= static_cast<int>(c->tabs.size())) return "there is no such tab";
                return TapButton(s, c->tabs[static_cast<std::size_t>(tab)].button, "tab");
            },
            [screen, hint](Session& s) -> std::string {
                if (std::string why = ScreenShown(s, screen); !why.empty()) return why;
                return StatusIs(s, hint);
            },
            3, std::move(shot)};
}

// `n` is the number of toppings on after the tap, so these steps must run in order from 1 on a
// screen that starts with none.
Step AddTopping(int n, int count) {
    return {"add a topping (" + std::to_string(n) + " of " + std::to_string(count) + ")",
            [](Session& s) -> std::string { return TapButton(s, Controller(s)->btnAdd, "add button"); },
            [n, count](Session& s) -> std::string {
                Kiv::KivHudBulletContainer* bullets = Controller(s)->bullets;
                if (static_cast<int>(bullets->Filled().size()) != n)
                    return std::to_string(bullets->Filled().size()) + " toppings are on, not " +
                           std::to_string(n);
                // There is a last one, since the count has just been found equal to `n`, which
                // starts at 1. It must have finished fading in, with full alpha.
                const Kiv::KivHudBullet* last = bullets->Filled().back();
                if (last->IsFading() || !last->imgFilled->enabled || last->imgFilled->color.a < 1)
                    return "the new topping is not fully shown";
                // The status line is checked only after the last topping, when it must say that
                // all places are taken.
                return n == count ? StatusIs(s, "widgets_bullets_full") : std::string();
            },
            2, n == count ? "3-toppings" : ""};
}

Step TakeTopping(int left) {
    return {
        "take a topping away",
        [](Session& s) -> std::string { return TapButton(s, Controller(s)->btnTake, "take-away button"); },
        [left](Session& s) -> std::string {
            Kiv::KivHudBulletContainer* bullets = Controller(s)->bullets;
            if (static_cast<int>(bullets->Filled().size()) != left) return "the topping is still on";
            // The topping just removed is expected at the end of the available ones; it must be
            // hidden, not merely counted out.
            const Kiv::KivHudBullet* gone = bullets->Available().back();
            if (gone->IsFading() || gone->imgFilled->enabled) return "the topping taken away still shows";
            return StatusIs(s, "widgets_bullets_hint");
        },
        2, ""};
}

// `direction` is -1 for left and 1 for right: from a carousel at x = 0, -1 drags the finger to x =
// -5. `middle` is the id of the item that must come to rest in the middle.
Step Swipe(float direction, std::string middle, std::string shot) {
    return {std::string("swipe the carousel to the ") + (direction < 0 ? "left" : "right"),
            [direction](Session& s) -> std::string {
                Kiv::KivHudCarousel* carousel = Controller(s)->carousel;
                if (!carousel) return "there is no carousel";
                Platform::Vec2 from = carousel->GetTransform().Position().XY();
                return s.Drag(carousel->Object(), {{from.x + direction * SwipeLength, from.y}}, SwipeSeconds);
            },
            [middle](Session& s) -> std::string {
                Kiv::KivHudCarousel* carousel = Controller(s)->carousel;
                if (carousel->IsSnapping()) return "the carousel is still gliding";
                Kiv::KivHudCarouselItemBase* item = carousel->MiddleItem();
                if (!item || item->id != middle) {
                    std::string what = "\"";
                    what.append(item ? item->id : "nothing").append("\" is in the middle, not \"");
                    return what.append(middle).append("\"");
                }
                if (carousel->ActiveSlots().size() != 3) return "the carousel does not show three pictures";
                for (const auto& slot : carousel->ActiveSlots()) {
                    const auto* shown = carousel->Items()[static_cast<std::size_t>(slot.index)];
                    // Being in the middle is not enough: each picture shown must also stand at the
                    // x the carousel last gave it, within a small tolerance.
                    if (std::fabs(shown->Position().x - shown->LastPosX()) > 1e-3f)
                        return "\"" + shown->id + "\" is not in its place";
                }
                s.SetNote(middle + " in the middle");
                return {};
            },
            3, std::move(shot)};
}

// Taps the carousel's own object, not the picture's. `item` must be what the last swipe brought to
// the middle, as it completes the status key: "slice" gives "widgets_item_slice".
Step TapMiddle(std::string item) {
    return {"tap the picture in the middle",
            [](Session& s) -> std::string { return s.Tap(Controller(s)->carousel->Object()); },
            [item](Session& s) -> std::string { return StatusIs(s, "widgets_item_" + item); }, 2, ""};
}

Step Ask(std::string shot) {
    return {"ask the question: the pop-up slides in",
            [](Session& s) -> std::string { return TapButton(s, Controller(s)->btnAsk, "question button"); },
            [](Session& s) -> std::string {
                Kiv::KivUIPopConfirm* popUp = Controller(s)->popUp;
                if (!popUp || !popUp->Object().IsActiveInHierarchy()) return "the pop-up is not shown";
                if (popUp->IsSliding()) return "the pop-up is still sliding in";
                auto* locale = s.System<Zorvel::ZLocaleSystem>();
                // As in StatusIs, a question without a translation comes out empty and fails the
                // step.
                std::string question = locale ? locale->GetText(popUp->locTextId).value_or("") : "";
                if (!popUp->txtContent || question.empty() || popUp->txtContent->text != question)
                    return "the pop-up does not ask its question";
                return {};
            },
            3, std::move(shot)};
}

// Needs the pop-up open, so it follows an Ask. Either answer must close it, and each leaves a
// status line of its own.
Step Answer(bool yes) {
    return {yes ? "answer yes" : "answer no",
            [yes](Session& s) -> std::string {
                Kiv::KivUIPopConfirm* popUp = Controller(s)->popUp;
                return TapButton(s, yes ? popUp->btnYes : popUp->btnNo, yes ? "yes button" : "no button");
            },
            [yes](Session& s) -> std::string {
                Kiv::KivUIPopConfirm* popUp = Controller(s)->popUp;
                if (popUp->Object().IsActiveInHierarchy()) return "the pop-up is still shown";
                return StatusIs(s, yes ? "widgets_said_yes" : "widgets_said_no");
            },
            3, ""};
}

Step OpenAlert() {
    return {"open the alert",
            [](Session& s) -> std::string { return TapButton(s, Controller(s)->btnAlert, "alert button"); },
            [](Session& s) -> std::string {
                Kiv::KivUIAlertView* view = Controller(s)->alertView;
                if (!view || !view->IsOpen()) return "the alert is not shown";
                // The title and the yes answer need only have some text; they are not compared
                // with the locale's as the pop-up's question is.
                if (!view->txtTitle || view->txtTitle->text.empty() || !view->txtYes ||
                    view->txtYes->text.empty())
                    return "the alert has no title or answers";
                s.SetNote("\"" + view->txtTitle->text + "\"");
                return {};
            },
            3, "6-alert"};
}

Step AnswerAlert() {
    return {"answer the alert",
            [](Session& s) -> std::string {
                return TapButton(s, Controller(s)->alertView->btnYes, "alert's yes");
            },
            [](Session& s) -> std::string {
                if (Controller(s)->alertView->Object().IsActiveInHierarchy())
                    return "the alert is still shown";
                return StatusIs(s, "widgets_ate");
            },
            3, ""};
}

}  // namespace

Script WidgetsScript() {
    Script script;
    script.name = "widgets";
    script.summary = "screens, the hold button, toppings, the carousel, the question and the alert";
    script.scene = "Widgets";
    // The early hold must add nothing and each full one half a plate, so the first plate is
    // expected at 0, then 0.5, then 1.
    std::vector<Step> steps{
        Opens(),
        Hold(EarlyHoldSeconds, "hold the button but let go too early", "widgets_hold_early", 0, ""),
        Hold(1.6f, "hold the button to the end: the first plate fills", "widgets_hold_done", 0.5f, ""),
        Hold(1.6f, "hold it to the end again: the first plate is full", "widgets_hold_done", 1, "2-plate"),
        SwitchTo("bullets", 1, "widgets_bullets_hint", ""),
    };
    for (int n = 1; n <= 5; ++n) steps.push_back(AddTopping(n, 5));
    // Four are left of the five just added.
    steps.push_back(TakeTopping(4));
    steps.push_back(SwitchTo("carousel", 2, "widgets_swipe_hint", ""));
    // The expected middles depend on the order of the swipes: mushroom after the one to the left,
    // then tomato and slice after the two to the right.
    steps.push_back(Swipe(-1, "mushroom", "4-carousel"));
    steps.push_back(Swipe(1, "tomato", ""));
    steps.push_back(Swipe(1, "slice", ""));
    steps.push_back(TapMiddle("slice"));
    steps.push_back(Ask("5-question"));
    steps.push_back(Answer(true));
    // Asked a second time because the first answer closed the pop-up.
    steps.push_back(Ask(""));
    steps.push_back(Answer(false));
    steps.push_back(OpenAlert());
    steps.push_back(AnswerAlert());
    // Ends where it began: the line must show the hold screen's hint again, not the result of the
    // earlier holds.
    steps.push_back(SwitchTo("hold", 0, "widgets_hold_hint", ""));
    script.launches.push_back(std::move(steps));
    return script;
}

}  // namespace PizzaApp::Autoplay
