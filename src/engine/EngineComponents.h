#pragma once

#include "platform/scene/ComponentRegistry.h"

namespace Zorvel {

// Makes the engine's component types, and those of the layers it stands on, known to scene files by name.
void RegisterEngineComponents(Platform::ComponentRegistry& registry);

}  // namespace Zorvel
