/*
 * Registers the two transform component types with the registry it is handed, Transform first.
 */
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/RectTransform.h"
#include "platform/scene/Transform.h"

namespace Platform {

void RegisterPlatformComponents(ComponentRegistry& registry) {
    registry.Add<Transform>();
    registry.Add<RectTransform>();
}

}  // namespace Platform
