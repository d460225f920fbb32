/*
 * Compares a reference shape with the current screen's. A 1600 x 800 reference gives 2, a 1000 x
 * 1000 screen gives 1, so the result is 2.
 */
#include "engine/Utils.h"

#include "platform/scene/Runtime.h"

namespace Zorvel::Core::Utils {

float AspectRatioScaler(Platform::Vec2 referenceResolution) {
    const Platform::Runtime* world = Platform::Runtime::Current();
    // These cases would divide by zero or lack a screen; 1 is the neutral factor.
    if (!world || world->ScreenWidth() <= 0 || world->ScreenHeight() <= 0 || referenceResolution.y == 0) {
        return 1.0f;
    }
    const float screenAspect =
        static_cast<float>(world->ScreenWidth()) / static_cast<float>(world->ScreenHeight());
    return (referenceResolution.x / referenceResolution.y) / screenAspect;
}

}  // namespace Zorvel::Core::Utils
