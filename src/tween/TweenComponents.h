#pragma once

#include "platform/scene/ComponentRegistry.h"

namespace Zorvel::Tween {

// Makes the tweening layer's component types, and those of the layers it stands on, known to scene files by
// name.
void RegisterTweenComponents(Platform::ComponentRegistry& registry);

}  // namespace Zorvel::Tween
