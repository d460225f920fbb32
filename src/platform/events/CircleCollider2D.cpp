/*
 * Works in world space: the offset goes through the object's matrix and the radius is multiplied
 * by the larger axis scale. OverlapPointThrough repeats WorldRadius's formula on the matrix it is
 * given, so the two must change together.
 */
#include "platform/events/CircleCollider2D.h"

#include <algorithm>
#include <cmath>

#include "platform/scene/Transform.h"

namespace Platform {

Vec2 CircleCollider2D::WorldCenter() const {
    return GetTransform().LocalToWorld().Apply(offset);
}

float CircleCollider2D::WorldRadius() const {
    Vec2 scale = GetTransform().LocalToWorld().ScaleXY();
    return radius * std::max(std::fabs(scale.x), std::fabs(scale.y));
}

bool CircleCollider2D::OverlapPointThrough(const Affine2D& localToWorld, Vec2 worldPoint) const {
    Vec2 scale = localToWorld.ScaleXY();
    float r = radius * std::max(std::fabs(scale.x), std::fabs(scale.y));
    // Squared lengths avoid a root: radius 0.5 at scale (2, 3) gives r = 1.5 and a limit of 2.25.
    return (worldPoint - localToWorld.Apply(offset)).SqrLength() <= r * r;
}

float CircleCollider2D::LocalReach() const {
    return std::fabs(offset.x) + std::fabs(offset.y) + std::fabs(radius);
}

Bounds CircleCollider2D::Bounds() const {
    float r = WorldRadius();
    return {{WorldCenter(), GetTransform().Position().z}, {r, r, 0}};
}

}  // namespace Platform
