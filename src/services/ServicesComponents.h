#pragma once

#include "platform/scene/ComponentRegistry.h"

namespace Kiv {

// Makes the app services' component types, and those of the layers it stands on, known to scene files by
// name.
void RegisterServicesComponents(Platform::ComponentRegistry& registry);

}  // namespace Kiv
