/*
 * Builds the steps that play the shaping page, in the order the page needs: wait for the tray,
 * choose a shape, tap the dough, rub it until the pizza is shaped, and see everything leave. A
 * step holds an optional action and a check, both of which return an empty string on success and
 * otherwise the reason. The steps share one GamePlay: its choices say which shape to pick and
 * expect, and the taps leave their count in it for the rubbing step.
 */
#include "app/autoplay/GameSteps.h"

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include <filesystem>
#include <optional>
#include "app/autoplay/GameSteps.h"
#include "app/autoplay/Session.h"

#include "pizza/KPGameController.h"
#include "pizza/KPGamePageShaping.h"
#include "pizza/KPGamePizza.h"
#include "pizza/KPGamePizzaDough.h"
#include "pizza/KPGameShape.h"
#include "pizza/KPGameShapingSelect.h"
#include "pizza/KPGameShapingSelectItem.h"
#include "platform/render/Camera.h"
#include "platform/resources/Resources.h"
#include "platform/scene/SceneObject.h"
#include "platform/services/AnalyticsService.h"
#include "ui/KivHudTutorFinger.h"

namespace PizzaApp::Autoplay {

namespace {

using Kiv::Pizza::KPGameController;
using Platform::Vec2;

// Shaping: this many taps, then one rub to and fro over the dough for the rest of the 11 touches (one
// every half second of rubbing).
constexpr int ShapingTaps = 6;
constexpr int ShapingTouches = 11;
// Six taps leave 5 touches. At one every half second they need 2.5 seconds, and a sixth would only
// come at 3, so this length gives exactly the number wanted.
constexpr float RubSeconds = 2.8f;

// Inactive objects are searched too. The steps use the result straight away, so they may run only
// while the page is in the scene.
Kiv::Pizza::KPGamePageShaping* Shaping(Session& s) {
    return s.Find<Kiv::Pizza::KPGamePageShaping>(true);
}

Kiv::Pizza::KPGameShapingSelectItem* ShapeButton(Session& s, const std::string& id) {
    for (auto* item : s.World().FindComponents<Kiv::Pizza::KPGameShapingSelectItem>(true))
        if (item->id == id) return item;
    // ChooseShape turns the null into a message that names the id.
    return nullptr;
}

Step TrayUp() {
    return {"the tray of shapes slides up", nullptr,
            [](Session& s) -> std::string {
                auto* tray = Shaping(s)->selectShape;
                // Asked first, since the tray's bounds say nothing about its resting place while
                // it still slides.
                if (tray->IsSliding()) return "the tray is still sliding";
                // The middle of the viewport's lower edge in world units; the tray's sprite has to
                // end there, give or take Near.
                float bottom = Platform::Camera::Main()->ViewportToWorldPoint({0.5f, 0, 0}).y;
                if (std::abs(tray->boundRenderer->Bounds().Min().y - bottom) > Near)
                    return "the tray does not stand on the screen's bottom edge";
                return {};
            },
            2, "16-tray"};
}

Step ChooseShape(const std::string& id, const std::string& shot) {
    // The lambdas run after this function has returned, so they hold their own copy of the id.
    return {"choose the shape " + id,
            [id](Session& s) -> std::string {
                auto* button = ShapeButton(s, id);
                if (!button) return "the tray has no " + id;
                return s.Tap(button->Object());
            },
            [id](Session& s) -> std::string {
                KPGameController* gc = Controller(s);
                // The choice is followed from the controller's value to the outline drawn on the
                // page, so a failure tells which of the two did not change.
                if (gc->SelectedShape.Value() != id)
                    return "the shape is \"" + gc->SelectedShape.Value() + "\"";
                auto* shape = Shaping(s)->shaper;
                if (std::string why = SpriteIs(shape->srShape, "shapeOutlines/" + id, "the outline");
                    !why.empty())
                    return why;
                if (shape->IsPulsing()) return "the outline is still pulsing";
                return FingerShown(s);
            },
            2, shot};
}

Step TapDough(std::shared_ptr<GamePlay> g, int touch) {
    return {"tap the dough (touch " + std::to_string(touch) + ")",
            [](Session& s) -> std::string { return s.Tap(Shaping(s)->shaper->Object()); },
            [g, touch](Session& s) -> std::string {
                auto* pizza = Shaping(s)->pizza;
                // `touch` counts from 1 and has to match exactly, so a tap that is missed and a
                // tap that counts twice both fail here.
                if (pizza->CurShapeCount() != touch)
                    return "the dough has had " + std::to_string(pizza->CurShapeCount()) + " touches";
                g->shapingTouches = touch;
                // The first touch settles the shape: from then on the tray must be disabled. Any
                // other choice of shape therefore has to come before the taps.
                if (touch == 1 && !Shaping(s)->selectShape->IsDisabled()) return "the shape can still change";
                return {};
            },
            2, touch == 1 ? "18-first-touch" : ""};
}

Step RubDough(std::shared_ptr<GamePlay> g) {
    return {"rub the dough to and fro until the pizza has its shape",
            [](Session& s) -> std::string {
                auto* shape = Shaping(s)->shaper;
                Vec2 at = shape->GetTransform().Position().XY();
                // Six strokes, 4 units wide and centred on the outline, make 7 legs with the way
                // to the left end, so each takes 2.8 / 7 = 0.4 seconds.
                return s.Rub(shape->Object(), at - Vec2(2, 0), at + Vec2(2, 0), 6, RubSeconds);
            },
            [g](Session& s) -> std::string {
                auto* pizza = Shaping(s)->pizza;
                if (!pizza->IsMakeShapeDone.Value())
                    return "the pizza is not shaped after " + std::to_string(pizza->CurShapeCount()) +
                           " touches";
                // Being done is not enough: the total has to be exactly 11, so a shape finished
                // too early or too late is reported as well.
                if (pizza->CurShapeCount() != ShapingTouches)
                    return "the shape took " + std::to_string(pizza->CurShapeCount()) + " touches";
                for (const char* suffix : {"main", "sauce", "front"}) {
                    std::string path = "shapes/" + g->choices.shape + "_" + suffix;
                    // The suffix is a plain character pointer, so it is wrapped in a std::string
                    // to compare the text and not the address.
                    const Platform::SpriteRenderer* sr = std::string(suffix) == "main"    ? pizza->srMain
                                                         : std::string(suffix) == "sauce" ? pizza->srSauce
                                                                                          : pizza->srFront;
                    if (std::string why = SpriteIs(sr, path, "the pizza"); !why.empty()) return why;
                    if (sr->color.a < 1) return "the pizza is not fully shown";
                }
                if (pizza->dough->mainRenderer->color.a > 0) return "the ball of dough still shows";
                // After 6 taps this notes "5 touches by rubbing".
                s.SetNote(std::to_string(ShapingTouches - g->shapingTouches) + " touches by rubbing");
                return {};
            },
            RubSeconds + 2, "19-shaped"};
}

std::string AnalyticsHasFlavors(Session& s, const GamePlay& g) {
    std::filesystem::path file = s.DataFolder() / std::string(Platform::DeviceAnalytics::FileName);
    std::optional<std::string> text = Platform::ReadWholeFile(file);
    if (!text) return "there is no analytics file " + file.string();
    // The closing quote is part of the search, so an id that merely begins another, like "a" and
    // "ab", is not taken for it. One event for each flavour is enough; their order and number are
    // not checked.
    for (const std::string& id : g.flavors)
        if (text->find("\"Game_tap_doughingred_" + id + "\"") == std::string::npos)
            return "the analytics file has no event for the flavour " + id;
    return {};
}

Step PizzaLeaves(std::shared_ptr<GamePlay> g) {
    return {"the outline leaves to the left, the pizza to the right, and the game moves on", nullptr,
            [g](Session& s) -> std::string {
                auto* page = Shaping(s);
                // Both objects must have arrived at the page's own markers, the outline at leftPos
                // and the pizza at rightPos, before the rest is looked at.
                if (!IsAt(page->shaper->GetTransform(), page->leftPos->Position().XY()))
                    return "the outline has not left";
                if (!IsAt(page->pizza->GetTransform(), page->rightPos->Position().XY()))
                    return "the pizza has not left";
                if (page->pizza->IsMoving()) return "the pizza is still moving";
                KPGameController* gc = Controller(s);
                if (gc->tutorFinger && gc->tutorFinger->Object().IsActiveInHierarchy())
                    return "the finger still shows";
                // The whole list is compared, so a page that is skipped, repeated or added fails
                // just like a wrong order. "sauce" at its end shows that the game has moved on.
                std::vector<std::string> expected{"mixing", "shaping", "sauce"};
                if (g->pages != expected) return "the pages were shown out of order";
                if (std::string why = AnalyticsHasFlavors(s, *g); !why.empty()) return why;
                s.SetNote("pages mixing, shaping, sauce");
                return {};
            },
            3, "20-moved-on"};
}

}  // namespace

std::vector<Step> ShapingPageSteps(std::shared_ptr<GamePlay> g) {
    std::vector<Step> steps{TrayUp()};
    // A first shape, when given, is chosen and then replaced by the final one, which tests
    // changing one's mind while the tray still allows it. Only the final choice gets a picture
    // name.
    if (!g->choices.firstShape.empty()) steps.push_back(ChooseShape(g->choices.firstShape, ""));
    steps.push_back(ChooseShape(g->choices.shape, "17-shape"));
    for (int touch = 1; touch <= ShapingTaps; ++touch) steps.push_back(TapDough(g, touch));
    steps.push_back(RubDough(g));
    steps.push_back(PizzaLeaves(g));
    return steps;
}

}  // namespace PizzaApp::Autoplay
