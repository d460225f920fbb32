#pragma once

#include "platform/math/Vec.h"
#include "platform/render/Bounds.h"

namespace Platform {

class Transform;

// The world box around a rectangle of an object's own space, at the object's world z with no depth.
Bounds WorldBoundsOf(const Transform& transform, const Rect& local);

}  // namespace Platform
