/*
 * Tests points in the box's own space but builds its bounds in world space. A hit test takes the
 * world point back through the inverse matrix, so rotation and uneven scale need no special
 * handling, while Bounds sends the four corners forward.
 */
#include "platform/events/BoxCollider2D.h"

#include <algorithm>
#include <cmath>

#include "platform/scene/Transform.h"

namespace Platform {

bool BoxCollider2D::OverlapPointThrough(const Affine2D& localToWorld, Vec2 worldPoint) const {
    // A shape squashed to nothing covers nothing.
    if (std::fabs(localToWorld.Determinant()) < 1e-12f) return false;
    Vec2 local = localToWorld.Inverse().Apply(worldPoint) - offset;
    return std::fabs(local.x) <= size.x * 0.5f && std::fabs(local.y) <= size.y * 0.5f;
}

// Sums of absolute values bound the lengths from above without square roots.
float BoxCollider2D::LocalReach() const {
    // A unit box without offset gives 1, above its true corner distance of about 0.71.
    return std::fabs(offset.x) + std::fabs(offset.y) + (std::fabs(size.x) + std::fabs(size.y)) * 0.5f;
}

Bounds BoxCollider2D::Bounds() const {
    const Transform& t = GetTransform();
    Affine2D toWorld = t.LocalToWorld();
    Vec2 half = size * 0.5f;
    Vec2 corners[4] = {offset + Vec2{-half.x, -half.y}, offset + Vec2{half.x, -half.y},
                       offset + Vec2{half.x, half.y}, offset + Vec2{-half.x, half.y}};
    float z = t.Position().z;
    // Starting from a corner, not a default box, keeps the world origin out of the result.
    Platform::Bounds box{{toWorld.Apply(corners[0]), z}, {}};
    for (const Vec2& c : corners) box.Encapsulate(Vec3{toWorld.Apply(c), z});
    return box;
}

}  // namespace Platform
