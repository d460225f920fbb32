#pragma once

#include <optional>

#include "platform/math/Vec.h"

namespace Platform {
class SceneObject;
}

namespace Zorvel {

// The current runtime's screen in pixels; 0 when no runtime is running.
class ScreenUtils {
public:
    static float MinResolution();
    static float MaxResolution();

    // The screen pixel where a finger touches the object: the middle of a UI element's rectangle, else
    // the middle of its sprite (or its position) seen through the main camera; none without a camera.
    static std::optional<Platform::Vec2> ScreenPointOf(const Platform::SceneObject& object);
};

}  // namespace Zorvel
