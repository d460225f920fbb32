/*
 * Tests whether a box overlaps the camera's view rectangle on both axes, where edges that merely
 * touch count.
 */
#include "engine/BoundsExtensions.h"

namespace Zorvel {

bool BoundsExtensions::IsVisibleFrom(const Platform::Bounds& bounds, const Platform::Camera& camera) {
    Platform::Rect view = camera.WorldViewRect();
    Platform::Vec3 lo = bounds.Min(), hi = bounds.Max();
    return lo.x <= view.x + view.width && hi.x >= view.x && lo.y <= view.y + view.height && hi.y >= view.y;
}

}  // namespace Zorvel
