#pragma once

#include "platform/scene/ComponentRegistry.h"

namespace Zorvel {

// Makes the input layer's component types known to scene files by name.
void RegisterInputComponents(Platform::ComponentRegistry& registry);

}  // namespace Zorvel
