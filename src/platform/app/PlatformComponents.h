#pragma once

#include "platform/scene/ComponentRegistry.h"

namespace Platform {

// Makes the runtime's own component types (transforms, sprites, cameras, colliders, UI, audio sources,
// particles, animators) known to scene files by name.
void RegisterPlatformComponents(ComponentRegistry& registry);

}  // namespace Platform
