#pragma once

#include "platform/scene/ComponentRegistry.h"

namespace Zorvel {

// Makes the screens-and-text layer's component types known to scene files by name.
void RegisterUiComponents(Platform::ComponentRegistry& registry);

}  // namespace Zorvel
