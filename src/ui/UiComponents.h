#pragma once

#include "platform/scene/ComponentRegistry.h"

namespace Zorvel {

// Makes the screens-and-text layer's component types, and those of the layers it stands on, known to scene
// files by name.
void RegisterUiComponents(Platform::ComponentRegistry& registry);

}  // namespace Zorvel
