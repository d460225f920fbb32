/*
 * Moves all four corners of the rectangle through the transform and takes the smallest and largest
 * x and y, because under rotation any corner can be the outermost. A 2 x 2 square turned by 45
 * degrees gets a box about 2.83 wide.
 */
#include "platform/render/SpriteBounds.h"

#include <algorithm>

#include "platform/scene/Transform.h"

namespace Platform {

Bounds WorldBoundsOf(const Transform& transform, const Rect& local) {
    Affine2D m = transform.LocalToWorld();
    float z = transform.Position().z;
    Vec2 corners[4] = {m.Apply(local.Min()), m.Apply({local.x + local.width, local.y}), m.Apply(local.Max()),
                       m.Apply({local.x, local.y + local.height})};
    Vec2 lo = corners[0], hi = corners[0];
    for (const Vec2& c : corners) {
        lo = {std::min(lo.x, c.x), std::min(lo.y, c.y)};
        hi = {std::max(hi.x, c.x), std::max(hi.y, c.y)};
    }
    return Bounds::MinMax({lo, z}, {hi, z});
}

}  // namespace Platform
