#pragma once

#include "platform/scene/ComponentRegistry.h"

namespace Kiv::Pizza {

// Makes the pizza game's component types, and those of the layers it stands on, known to scene files by name.
void RegisterPizzaComponents(Platform::ComponentRegistry& registry);

}  // namespace Kiv::Pizza
