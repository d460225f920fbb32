#pragma once

#include <cstddef>
#include <vector>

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

    Collider2D();
    ~Collider2D() override;

    // Whether the world point lies inside the shape (the edge counts as inside).
    virtual bool OverlapPoint(Vec2 worldPoint) const = 0;
    // The world box around the shape.
    virtual Platform::Bounds Bounds() const = 0;

    // Every collider that exists now, in no particular order; the event system filters them by world.
    static const std::vector<Collider2D*>& All();

private:
    std::size_t registryIndex_ = 0;
};

}  // namespace Platform
