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
    std::vector<Step> steps;
    for (PageStepsFunction page : GamePages())
        for (Step& step : page(g)) steps.push_back(std::move(step));
    std::string prefix = std::to_string(number);
    for (Step& step : steps) {
        step.name = "game " + prefix + ": " + step.name;
        if (!step.shot.empty()) step.shot = prefix + "-" + step.shot;
    }
    return steps;
}

// The second game: other flavours, another shape, other sauces and toppings, and the bake button pressed
// early.
GameChoices SecondGame() {
    GameChoices c;
    c.flavors = {"blueberry", "turmeric"};
    c.firstShape = "circle";
    c.shape = "square";
    c.sauces = {"cream", "mushroom"};
    c.toppings = {"pepperoni", "pineapple"};
    c.earlyBake = true;
    return c;
}

// The third game, quick: one flavour, the shape at once, one sauce, painting and grating skipped at once,
// one piece of one topping, bake, and home at the end.
GameChoices ThirdGame() {
    GameChoices c;
    c.flavors = {"spinach"};
    c.firstShape = "";
    c.shape = "circle";
    c.sauces = {"chili"};
    c.quickDecor = true;
    c.toppings = {"tomato"};
    c.pieces = 1;
    c.leave = GameChoices::Leave::Home;
    return c;
}

}  // namespace

Script GameScript() {
    Script script;
    script.name = "game";
    script.summary =
        "menu, play; dough: ingredients, stir, two flavours, button, stir; shaping: shape, change, taps and "
        "a rub; sauce: a stir too early, two ingredients, stir, let go; baking: watch, the end, three bites; "
        "replay, a second game with other choices, replay, a quick third game, home";
    std::vector<Step> steps{IntroShows(""), MenuLands(""), PlayTapped("")};
    std::vector<GameChoices> games{GameChoices{}, SecondGame(), ThirdGame()};
    for (std::size_t i = 0; i < games.size(); ++i)
        for (Step& step : GameSteps(static_cast<int>(i) + 1, games[i])) steps.push_back(std::move(step));
    steps.push_back(MenuLands("4-menu-again"));
    script.launches.push_back(std::move(steps));
    return script;
}

}  // namespace PizzaApp::Autoplay
