#pragma once

#include "platform/render/Bounds.h"
#include "platform/render/Camera.h"

namespace Zorvel {

class BoundsExtensions {
public:
    // Whether the box meets what the camera shows (its x and y against the camera's view; an
    // orthographic camera sees every depth).
    static bool IsVisibleFrom(const Platform::Bounds& bounds, const Platform::Camera& camera);
};

}  // namespace Zorvel
