/*
 * Builds the view box from half sizes around the camera's position; a screen of no height gives
 * width 0 instead of a division by zero.
 */
#include "engine/CameraExtensions.h"

#include "platform/scene/Transform.h"

namespace Zorvel {

Platform::Bounds CameraExtensions::OrthoBounds(const Platform::Camera& camera) {
    Platform::Vec2 screen = camera.ScreenSize();
    float height = 2.f * camera.orthographicSize;
    float width = screen.y > 0 ? screen.x / screen.y * height : 0.f;
    return {camera.GetTransform().Position(), Platform::Vec3(width, height, 0) * 0.5f};
}

}  // namespace Zorvel
