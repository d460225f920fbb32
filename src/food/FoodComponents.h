#pragma once

#include "platform/scene/ComponentRegistry.h"

namespace Kiv::Food {

// Makes the food-game framework's component types, and those of the layers it stands on, known to scene files
// by name.
void RegisterFoodComponents(Platform::ComponentRegistry& registry);

}  // namespace Kiv::Food
