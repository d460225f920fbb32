#pragma once

#include "platform/events/Collider2D.h"

namespace Platform {

// A rectangle of `size` centred on `offset`, in the object's own space.
class BoxCollider2D : public Collider2D {
    PLATFORM_COMPONENT(BoxCollider2D, Collider2D)

    static void Fields(FieldList<BoxCollider2D>& f) { f.Add("size", &BoxCollider2D::size); }

    Vec2 size{1, 1};

    bool OverlapPointThrough(const Affine2D& localToWorld, Vec2 worldPoint) const override;
    float LocalReach() const override;
    Platform::Bounds Bounds() const override;
};

}  // namespace Platform
