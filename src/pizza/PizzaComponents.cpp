#include "pizza/PizzaComponents.h"

#include "pizza/KPSystem.h"

namespace Kiv::Pizza {

void RegisterPizzaComponents(Platform::ComponentRegistry& registry) { registry.Add<KPSystem>(); }

}  // namespace Kiv::Pizza
