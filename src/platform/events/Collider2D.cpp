/*
 * Fetches the object's current matrix and leaves the hit test to the concrete shape.
 */
#include "platform/events/Collider2D.h"

#include "platform/scene/Transform.h"

namespace Platform {

bool Collider2D::OverlapPoint(Vec2 worldPoint) const {
    return OverlapPointThrough(GetTransform().LocalToWorld(), worldPoint);
}

}  // namespace Platform
