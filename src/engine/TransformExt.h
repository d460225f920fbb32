#pragma once

#include "platform/math/Vec.h"
#include "platform/scene/Transform.h"

namespace Zorvel {

// Placing, scaling and turning scene objects. The 2D setters keep z as it was; a rotation reads back
// wrapped into (-180, 180] and is set about the screen axis.
class TransformExt {
public:
    using Vec2 = Platform::Vec2;
    using Vec3 = Platform::Vec3;
    using Transform = Platform::Transform;

    static void SetPos(Transform& t, Vec2 pos);  // world x and y, world z kept
    static void SetPos(Transform& t, float x, float y) { SetPos(t, Vec2(x, y)); }
    static void SetPos(Transform& t, Vec3 pos) { t.SetPosition(pos); }
    static void SetPos(Transform& t, const Transform& other) { t.SetPosition(other.Position()); }
    static void AddPos(Transform& t, Vec2 delta);
    static void AddX(Transform& t, float dx) { AddPos(t, {dx, 0}); }
    static void AddY(Transform& t, float dy) { AddPos(t, {0, dy}); }
    static void SetX(Transform& t, float x);
    static void SetY(Transform& t, float y);
    static float X(const Transform& t) { return t.Position().x; }
    static float Y(const Transform& t) { return t.Position().y; }

    static void SetLocalPos(Transform& t, Vec2 pos);  // local x and y, local z kept
    static void SetLocalPos(Transform& t, float x, float y) { SetLocalPos(t, Vec2(x, y)); }

    static void Scale(Transform& t, Vec2 scale);  // local x and y scale, local z scale kept
    static void Scale(Transform& t, float s) { Scale(t, Vec2(s, s)); }
    static void AddScale(Transform& t, Vec2 delta);
    static void AddScale(Transform& t, float delta) { AddScale(t, Vec2(delta, delta)); }

    static float Rotation(const Transform& t);
    static void SetRotation(Transform& t, float r) { t.SetLocalRotation(r); }
    static void AddRotation(Transform& t, float delta) { SetRotation(t, Rotation(t) + delta); }
};

}  // namespace Zorvel
