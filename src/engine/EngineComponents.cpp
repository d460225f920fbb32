#include "engine/EngineComponents.h"

#include "engine/SceneStarter.h"
#include "engine/ZEngine.h"
#include "engine/ZParticlePool.h"
#include "platform/app/PlatformComponents.h"
#include "platform/scene/ComponentRegistry.h"

namespace Zorvel {

void RegisterEngineComponents(Platform::ComponentRegistry& registry) {
    // The layers this one stands on first, so one call registers every type its scenes can use.
    Platform::RegisterPlatformComponents(registry);
    registry.Add<Core::ZEngine>();
    registry.Add<Core::SceneStarter>();
    registry.Add<TwoDee::ZParticlePool>();
}

}  // namespace Zorvel
