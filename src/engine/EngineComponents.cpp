#include "engine/EngineComponents.h"

#include "engine/SceneStarter.h"
#include "engine/ZEngine.h"

namespace Zorvel {

void RegisterEngineComponents(Platform::ComponentRegistry& registry) {
    registry.Add<Core::ZEngine>();
    registry.Add<Core::SceneStarter>();
}

}  // namespace Zorvel
