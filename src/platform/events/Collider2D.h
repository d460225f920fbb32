#pragma once

#include <vector>

#include "platform/core/InstanceList.h"
#include "platform/math/Affine2D.h"
#include "platform/math/Vec.h"
#include "platform/render/Bounds.h"
#include "platform/scene/Component.h"

namespace Platform {

// A 2D shape on a scene object that pointer presses can hit. The shape follows the object's transform
// (position, rotation, scale) and is moved by `offset` in the object's own space. A disabled collider, or
// one on an inactive object, is never hit.
class Collider2D : public Component {
    PLATFORM_COMPONENT(Collider2D, Component)

    static void Fields(FieldList<Collider2D>& f) { f.Add("offset", &Collider2D::offset); }

    Vec2 offset{};

    // Whether the world point lies inside the shape (the edge counts as inside).
    bool OverlapPoint(Vec2 worldPoint) const;
    // The same, with the object's local-to-world matrix already at hand.
    virtual bool OverlapPointThrough(const Affine2D& localToWorld, Vec2 worldPoint) const = 0;
    // A bound on how far the shape reaches from the object's origin, in the object's own units.
    virtual float LocalReach() const = 0;
    // The world box around the shape.
    virtual Platform::Bounds Bounds() const = 0;

    // Every collider that exists now, in no particular order; the event system filters them by world.
    static const std::vector<Collider2D*>& All() { return InstanceList<Collider2D>::All(); }

private:
    InstanceList<Collider2D>::Entry instanceEntry_{this};
};

}  // namespace Platform
