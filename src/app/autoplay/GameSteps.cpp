/*
 * Holds the lookups and comparisons that the pages' steps share. The functions that test what is
 * shown return an empty string on success and otherwise a message, so a check can hand their
 * result straight on. The page test relies on GamePlay::pages, which the game's first step must
 * have begun to fill.
 */
#include "app/autoplay/GameSteps.h"

#include <cmath>
#include <sstream>

#include "app/autoplay/Session.h"
#include "pizza/KPGameController.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/resources/Sprite.h"
#include "platform/scene/SceneObject.h"
#include "ui/KivHudTutorFinger.h"

namespace PizzaApp::Autoplay {

using Kiv::Pizza::KPGameController;
using Platform::Color;
using Platform::Vec2;

KPGameController* Controller(Session& s) {
    return s.Find<KPGameController>(true);
}

std::string ColorText(Color c) {
    std::ostringstream out;
    out.precision(3);
    out << "(" << c.r << ", " << c.g << ", " << c.b << ", " << c.a << ")";
    return out.str();
}

// An id missing from the catalogue adds nothing to the sum but still counts in the divisor, and an
// id given twice weighs double. Reds of 1 and 0.5 give 1.5 / 2 = 0.75.
Color MeanColor(const std::vector<KPGameController::SauceIngredModel>& catalogue,
                const std::vector<std::string>& ids, Color none) {
    if (ids.empty()) return none;
    Color sum{0, 0, 0, 0};
    for (const std::string& id : ids)
        for (const auto& ingred : catalogue)
            if (ingred.id == id) {
                sum.r += ingred.color.r;
                sum.g += ingred.color.g;
                sum.b += ingred.color.b;
                sum.a += ingred.color.a;
            }
    float n = static_cast<float>(ids.size());
    return {sum.r / n, sum.g / n, sum.b / n, sum.a / n};
}

// The margin absorbs the rounding of a mean: 0.7500 and 0.7504 match, 0.750 and 0.752 do not.
// Alpha counts like the other channels.
bool SameColor(Color a, Color b) {
    return std::abs(a.r - b.r) < 1e-3f && std::abs(a.g - b.g) < 1e-3f && std::abs(a.b - b.b) < 1e-3f &&
           std::abs(a.a - b.a) < 1e-3f;
}

// Depth is left out, so objects on different layers can be at the same place.
bool IsAt(const Platform::Transform& t, Vec2 at) {
    return Vec2::Distance(t.Position().XY(), at) < Near;
}

std::string SpriteIs(const Platform::SpriteRenderer* sr, const std::string& path, const std::string& what) {
    if (!sr || !sr->sprite) return what + " shows no picture";
    if (sr->sprite->ResourcePath() != path) return what + " shows \"" + sr->sprite->ResourcePath() + "\"";
    return {};
}

std::string TapWorld(Session& s, Vec2 at) {
    return s.DragFrom(at, {at}, 0);
}

std::string PageShown(Session& s, const GamePlay& g, const std::string& id) {
    KPGameController* gc = Controller(s);
    if (!gc) return "the game has no controller";
    // The last recorded id stands for the current page, and an empty record fails too.
    if (g.pages.empty() || g.pages.back() != id)
        return "the page shown is \"" + (g.pages.empty() ? std::string() : g.pages.back()) + "\", not \"" +
               id + "\"";
    if (gc->IsTransitionRunning()) return "the page change is still fading";
    return {};
}

std::string FingerShown(Session& s) {
    KPGameController* gc = Controller(s);
    Kiv::KivHudTutorFinger* finger = gc ? gc->tutorFinger : nullptr;
    if (!finger || !finger->Object().IsActiveInHierarchy()) return "the finger does not show what to do";
    return {};
}

const std::vector<PageStepsFunction>& GamePages() {
    // Built at the first call and kept until the program ends, so the returned reference stays
    // valid.
    static const std::vector<PageStepsFunction> pages{&DoughPageSteps, &ShapingPageSteps, &SaucePageSteps,
                                                      &DecorPageSteps, &BakingPageSteps};
    return pages;
}

}  // namespace PizzaApp::Autoplay
