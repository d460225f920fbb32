#pragma once

#include <memory>
#include <string>
#include <vector>

#include "app/autoplay/AutoplayStep.h"
#include "pizza/KPGameController.h"
#include "platform/math/Vec.h"

namespace Platform {
class SpriteRenderer;
class Transform;
}  // namespace Platform

namespace PizzaApp::Autoplay {

class Session;

// What a child chooses in one game of the game script.
struct GameChoices {
    // Dough flavours: the first from the strip's first group, the second (if any) after one swipe.
    std::vector<std::string> flavors{"strawberry", "vanilla"};
    // A shape chosen first and changed for the second; none when empty.
    std::string firstShape = "heart";
    std::string shape = "star";
    // Sauce ingredients, tapped in this order (a swipe first for one in another group of the strip).
    std::vector<std::string> sauces{"tomato", "pepper"};
    // Toppings chosen in turn from the strip, and the pieces tapped onto the pizza, shared among them.
    std::vector<std::string> toppings{"mushroom", "olive"};
    int pieces = 20;
    bool earlyBake = false;
    // Painting and grating skipped at once.
    bool quickDecor = false;
    // How the child leaves the end screen.
    enum class Leave { Replay, Home };
    Leave leave = Leave::Replay;
};

// One game as the steps see it: what was chosen, and what they hand on to each other.
struct GamePlay {
    GameChoices choices;
    std::vector<std::string> pages;  // the ids of the pages shown, in order
    std::vector<std::string> flavors;
    int shapingTouches = 0;
    std::vector<std::string> sauces;  // the sauce ingredients chosen so far
    int stamps = 0;                   // of sauce painted on the pizza
    int pieces = 0;                   // of toppings placed
};

// Positions closer than this are the same place.
constexpr float Near = 0.02f;

Kiv::Pizza::KPGameController* Controller(Session& s);
std::string ColorText(Platform::Color c);
// The colour a child should see for these choices: the mean of their colours in the catalogue;
// `none` when nothing is chosen.
Platform::Color MeanColor(const std::vector<Kiv::Pizza::KPGameController::SauceIngredModel>& catalogue,
                          const std::vector<std::string>& ids, Platform::Color none = {0, 0, 0, 0});
bool SameColor(Platform::Color a, Platform::Color b);
bool IsAt(const Platform::Transform& t, Platform::Vec2 at);
// Empty when the renderer shows the picture at that path; otherwise what `what` shows instead.
std::string SpriteIs(const Platform::SpriteRenderer* sr, const std::string& path, const std::string& what);
// A tap on a world point: down and up again at that point.
std::string TapWorld(Session& s, Platform::Vec2 at);
// Empty when the page of that id is the one shown and the page change has finished fading.
std::string PageShown(Session& s, const GamePlay& g, const std::string& id);
std::string FingerShown(Session& s);

// Each page's steps, from its arrival to the game moving on to the next page.
std::vector<Step> DoughPageSteps(std::shared_ptr<GamePlay> g);
std::vector<Step> ShapingPageSteps(std::shared_ptr<GamePlay> g);
std::vector<Step> SaucePageSteps(std::shared_ptr<GamePlay> g);
std::vector<Step> DecorPageSteps(std::shared_ptr<GamePlay> g);
std::vector<Step> BakingPageSteps(std::shared_ptr<GamePlay> g);

// The pages' steps functions in the game's order: a game is their steps one after another.
using PageStepsFunction = std::vector<Step> (*)(std::shared_ptr<GamePlay>);
const std::vector<PageStepsFunction>& GamePages();

}  // namespace PizzaApp::Autoplay
