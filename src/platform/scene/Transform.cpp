/*
 * Derives world values from the local position, rotation and scale by walking up the chain of
 * parents on each call. No world value is stored, so a change to an ancestor shows at once and a
 * query costs more the deeper the object sits. The setters go the other way: they take the
 * parent's share out of a world value and store the rest locally.
 */
#include "platform/scene/Transform.h"

#include <cmath>

#include "platform/scene/SceneObject.h"

namespace Platform {

Transform* Transform::Parent() const {
    SceneObject* p = Object().Parent();
    return p ? &p->GetTransform() : nullptr;
}

Affine2D Transform::LocalMatrix() const {
    Vec3 s = LocalScale();
    return Affine2D::TRS(LocalPosition().XY(), LocalRotation(), {s.x, s.y});
}

Affine2D Transform::LocalToWorld() const {
    Affine2D m = LocalMatrix();
    // Each ancestor multiplies from the left, so a point passes through the object's own matrix
    // first and the root's last.
    for (Transform* p = Parent(); p; p = p->Parent()) m = p->LocalMatrix() * m;
    return m;
}

float Transform::WorldZ() const {
    float z = LocalPosition().z;
    for (Transform* p = Parent(); p; p = p->Parent()) z += p->LocalPosition().z;
    return z;
}

Vec3 Transform::Position() const {
    Transform* p = Parent();
    // The local position is already in the parent's space, so the object's own rotation and scale
    // play no part.
    Vec2 xy = p ? p->LocalToWorld().Apply(LocalPosition().XY()) : LocalPosition().XY();
    return {xy, WorldZ()};
}

void Transform::SetPosition(Vec3 world) {
    Transform* p = Parent();
    if (!p) {
        SetLocalPosition(world);
        return;
    }
    Vec2 local = p->WorldToLocal().Apply(world.XY());
    // A world z of 7 under a parent at depth 5 is stored as 2.
    SetLocalPosition({local, world.z - p->WorldZ()});
}

float Transform::Rotation() const {
    float r = LocalRotation();
    for (Transform* p = Parent(); p; p = p->Parent()) r += p->LocalRotation();
    return r;
}

void Transform::SetRotation(float worldDegrees) {
    Transform* p = Parent();
    // The result is not wrapped: 30 degrees wanted under a parent at 90 stores -60.
    SetLocalRotation(p ? worldDegrees - p->Rotation() : worldDegrees);
}

Vec3 Transform::LossyScale() const {
    Vec3 s = LocalScale();
    for (Transform* p = Parent(); p; p = p->Parent()) s = Vec3::Scale(s, p->LocalScale());
    return s;
}

Vec3 Transform::TransformPoint(Vec3 local) const {
    return {LocalToWorld().Apply(local.XY()), WorldZ() + local.z};
}

Vec3 Transform::InverseTransformPoint(Vec3 world) const {
    return {WorldToLocal().Apply(world.XY()), world.z - WorldZ()};
}

Vec2 Transform::Right() const {
    return LocalToWorld().ApplyVector({1, 0}).Normalized();
}
Vec2 Transform::Up() const {
    return LocalToWorld().ApplyVector({0, 1}).Normalized();
}

void Transform::SetParent(Transform* parent, bool keepWorldPose) {
    Object().SetParent(parent ? &parent->Object() : nullptr, keepWorldPose);
}

int Transform::ChildCount() const {
    return static_cast<int>(Object().ChildCount());
}

Transform* Transform::GetChild(int index) const {
    // A negative index must be caught before the cast, which would turn it into a huge unsigned
    // one.
    SceneObject* c = index >= 0 ? Object().Child(static_cast<std::size_t>(index)) : nullptr;
    return c ? &c->GetTransform() : nullptr;
}

int Transform::SiblingIndex() const {
    return Object().SiblingIndex();
}
void Transform::SetSiblingIndex(int index) {
    Object().SetSiblingIndex(index);
}
void Transform::SetAsLastSibling() {
    Object().SetSiblingIndex(1 << 30);
}
void Transform::SetAsFirstSibling() {
    Object().SetSiblingIndex(0);
}

}  // namespace Platform
