#pragma once

#include "platform/scene/ComponentRegistry.h"

namespace Kiv::Pizza {

// Makes the pizza game's component types known to scene files by name.
void RegisterPizzaComponents(Platform::ComponentRegistry& registry);

}  // namespace Kiv::Pizza
