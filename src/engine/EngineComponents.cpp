#include "engine/EngineComponents.h"

#include "engine/SceneStarter.h"
#include "engine/ZEngine.h"
#include "engine/ZParticlePool.h"

namespace Zorvel {

void RegisterEngineComponents(Platform::ComponentRegistry& registry) {
    registry.Add<Core::ZEngine>();
    registry.Add<Core::SceneStarter>();
    registry.Add<TwoDee::ZParticlePool>();
}

}  // namespace Zorvel
