#pragma once

#include "platform/math/Affine2D.h"
#include "platform/math/Vec.h"
#include "platform/scene/Component.h"

namespace Platform {

// Position, rotation about the screen axis (degrees, counter-clockwise) and scale of a scene object,
// relative to its parent. World values are computed through the parents on demand. The z coordinate
// only orders things in depth: it adds up through the parents and is never rotated.
class Transform : public Component {
    PLATFORM_COMPONENT(Transform, Component)

    static void Fields(FieldList<Transform>& f) {
        f.Add("position", &Transform::localPosition_);
        f.Add("rotation", &Transform::localRotation_);
        f.Add("scale", &Transform::localScale_);
    }

    virtual Vec3 LocalPosition() const { return localPosition_; }
    virtual void SetLocalPosition(Vec3 p) { localPosition_ = p; }
    float LocalRotation() const { return localRotation_; }
    void SetLocalRotation(float degrees) { localRotation_ = degrees; }
    Vec3 LocalScale() const { return localScale_; }
    void SetLocalScale(Vec3 s) { localScale_ = s; }

    Vec3 Position() const;
    void SetPosition(Vec3 world);
    float Rotation() const;
    void SetRotation(float worldDegrees);
    Vec3 LossyScale() const;

    // The local-to-world matrix of the x/y plane.
    Affine2D LocalToWorld() const;
    Affine2D WorldToLocal() const { return LocalToWorld().Inverse(); }
    Affine2D LocalMatrix() const;
    Vec3 TransformPoint(Vec3 local) const;
    Vec3 InverseTransformPoint(Vec3 world) const;
    Vec2 TransformVector(Vec2 local) const { return LocalToWorld().ApplyVector(local); }
    Vec2 Right() const;
    Vec2 Up() const;

    Transform* Parent() const;
    // Re-parents the object; with keepWorldPose the world position, rotation and scale are kept.
    void SetParent(Transform* parent, bool keepWorldPose = true);
    int ChildCount() const;
    Transform* GetChild(int index) const;
    int SiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsLastSibling();
    void SetAsFirstSibling();

protected:
    Vec3 localPosition_{};

private:
    float WorldZ() const;

    float localRotation_ = 0;
    Vec3 localScale_{1, 1, 1};
};

}  // namespace Platform
