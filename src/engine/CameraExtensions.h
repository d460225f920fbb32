#pragma once

#include "platform/render/Bounds.h"
#include "platform/render/Camera.h"

namespace Zorvel {

class CameraExtensions {
public:
    // (2 x orthographic size x aspect, 2 x orthographic size).
    static Platform::Vec2 OrthoSize(const Platform::Camera& camera) { return camera.ViewSize(); }
    // A box centred on the camera, as wide as the screen's proportions make the view, of no depth.
    static Platform::Bounds OrthoBounds(const Platform::Camera& camera);
};

}  // namespace Zorvel
