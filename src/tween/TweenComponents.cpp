#include "tween/TweenComponents.h"

#include "tween/ZAnimEvents.h"

namespace Zorvel::Tween {

void RegisterTweenComponents(Platform::ComponentRegistry& registry) {
    registry.Add<Anim::ZAnimEvents>();
}

}  // namespace Zorvel::Tween
