#pragma once

#include "platform/events/Collider2D.h"

namespace Platform {

// A circle of `radius` around `offset`, in the object's own space. The radius grows with the larger of the
// object's two world scales, so the shape stays a circle under uneven scaling.
class CircleCollider2D : public Collider2D {
    PLATFORM_COMPONENT(CircleCollider2D, Collider2D)

    static void Fields(FieldList<CircleCollider2D>& f) { f.Add("radius", &CircleCollider2D::radius); }

    float radius = 0.5f;

    Vec2 WorldCenter() const;
    float WorldRadius() const;
    bool OverlapPointThrough(const Affine2D& localToWorld, Vec2 worldPoint) const override;
    float LocalReach() const override;
    Platform::Bounds Bounds() const override;
};

}  // namespace Platform
