#include "app/autoplay/GameScript.h"

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "app/autoplay/GameSteps.h"
#include "app/autoplay/MenuScript.h"

namespace PizzaApp::Autoplay {

namespace {

// One whole game's steps. Each step's name and screenshot carry the game's number, so that the games of
// one run can be told apart in a message and in the screenshots' folder.
std::vector<Step> GameSteps(int number, GameChoices choices) {
    auto g = std::make_shared<GamePlay>();
    g->choices = std::move(choices);
    std::vector<Step> steps = DoughPageSteps(g);
    for (Step& step : ShapingPageSteps(g)) steps.push_back(std::move(step));
    for (Step& step : SaucePageSteps(g)) steps.push_back(std::move(step));
    std::string prefix = std::to_string(number);
    for (Step& step : steps) {
        step.name = "game " + prefix + ": " + step.name;
        if (!step.shot.empty()) step.shot = prefix + "-" + step.shot;
    }
    return steps;
}

}  // namespace

Script GameScript() {
    Script script;
    script.name = "game";
    script.summary =
        "menu, play; dough: ingredients, stir, two flavours, button, stir; shaping: shape, change, taps and "
        "a rub; sauce: a stir too early, two ingredients, stir, let go";
    std::vector<Step> steps{IntroShows(""), MenuLands(""), PlayTapped("")};
    for (Step& step : GameSteps(1, GameChoices{})) steps.push_back(std::move(step));
    script.launches.push_back(std::move(steps));
    return script;
}

}  // namespace PizzaApp::Autoplay
