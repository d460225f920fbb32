#include "tween/TweenComponents.h"

#include "engine/EngineComponents.h"
#include "tween/ZAnimEvents.h"

namespace Zorvel::Tween {

void RegisterTweenComponents(Platform::ComponentRegistry& registry) {
    // The layers this one stands on first, so one call registers every type its scenes can use.
    Zorvel::RegisterEngineComponents(registry);
    registry.Add<Anim::ZAnimEvents>();
}

}  // namespace Zorvel::Tween
