#pragma once

#include "platform/math/Vec.h"

namespace Platform {
class Camera;
class RectTransform;
}  // namespace Platform

namespace Zorvel::UI {

// Whether a screen point lies in a UI rectangle as seen through `camera`. A rectangle under a canvas is
// laid out in screen pixels, so the camera plays no part; one placed in the world is seen through the
// camera (or taken in screen pixels when there is none).
bool ScreenPointInRect(const Platform::RectTransform& rt, Platform::Vec2 screenPos,
                       const Platform::Camera* camera);

}  // namespace Zorvel::UI
