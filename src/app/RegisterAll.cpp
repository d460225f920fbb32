#include "app/RegisterAll.h"

#include "pizza/PizzaComponents.h"

namespace PizzaApp {

void RegisterAllComponents(Platform::ComponentRegistry& registry) {
    // Each layer registers the layers it stands on first, so the top one brings every type.
    Kiv::Pizza::RegisterPizzaComponents(registry);
}

}  // namespace PizzaApp
