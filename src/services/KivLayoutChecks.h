#pragma once

#include <string>

namespace Platform {
class Camera;
class SpriteRenderer;
}  // namespace Platform

namespace Kiv::LayoutChecks {

// Why a sprite cannot be measured (no renderer, no sprite, a sprite of no size); empty when it can.
std::string SpriteMissing(const Platform::SpriteRenderer* renderer);
// Why a camera's screen cannot be measured (a window of no width or height, as a window minimised at
// start has); empty when it can.
std::string ScreenMissing(const Platform::Camera& camera);

}  // namespace Kiv::LayoutChecks
