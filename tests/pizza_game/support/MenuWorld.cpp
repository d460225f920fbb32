/*
 * Builds the menu tests' world, registering the pizza components while the base constructor's
 * arguments are evaluated, before its body runs.
 */
#include "pizza_game/support/MenuWorld.h"

#include "pizza/PizzaComponents.h"

namespace MenuTest {

namespace {

std::vector<std::string> Folders() {
    Kiv::Pizza::RegisterPizzaComponents(Platform::ComponentRegistry::Global());
    return {"tests/pizza_game/fixtures"};
}

}  // namespace

MenuWorld::MenuWorld() : PlayerWorld(Folders(), "MenuBoot") {}

}  // namespace MenuTest
