/*
 * Changes part of a transform by reading the whole vector, replacing or adding to x and y, and
 * writing it back, since the setters take all three components. Position helpers work in world
 * space unless named local; scale and rotation are local.
 */
#include "engine/TransformExt.h"

#include "engine/FloatExt.h"

namespace Zorvel {

void TransformExt::SetPos(Transform& t, Vec2 pos) {
    t.SetPosition({pos.x, pos.y, t.Position().z});
}

void TransformExt::AddPos(Transform& t, Vec2 delta) {
    Vec3 p = t.Position();
    t.SetPosition({p.x + delta.x, p.y + delta.y, p.z});
}

void TransformExt::SetX(Transform& t, float x) {
    Vec3 p = t.Position();
    t.SetPosition({x, p.y, p.z});
}

void TransformExt::SetY(Transform& t, float y) {
    Vec3 p = t.Position();
    t.SetPosition({p.x, y, p.z});
}

void TransformExt::SetLocalPos(Transform& t, Vec2 pos) {
    t.SetLocalPosition({pos.x, pos.y, t.LocalPosition().z});
}

void TransformExt::Scale(Transform& t, Vec2 scale) {
    t.SetLocalScale({scale.x, scale.y, t.LocalScale().z});
}

// Adds to the scale, it does not multiply: (1, 2) plus (0.5, 0.5) gives (1.5, 2.5).
void TransformExt::AddScale(Transform& t, Vec2 delta) {
    Vec3 s = t.LocalScale();
    t.SetLocalScale({s.x + delta.x, s.y + delta.y, s.z});
}

float TransformExt::Rotation(const Transform& t) {
    return FloatExt::WrapAngle(t.LocalRotation());
}

}  // namespace Zorvel
