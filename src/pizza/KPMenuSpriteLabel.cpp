/*
 * Copies a sprite's screen position, rotation, scale and alpha onto a UI element. The first frame
 * stores the element's own scale and alpha, and Follow multiplies the sprite's values into those
 * stored ones, so repeated calls do not build up.
 */
#include "pizza/KPMenuSpriteLabel.h"

#include "platform/render/Camera.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/Graphic.h"

namespace Kiv::Pizza {

void KPMenuSpriteLabel::OnFirstFrame() {
    _graphic = GetComponent<Platform::Graphic>();
    _baseScale = GetTransform().LocalScale();
    if (_graphic) _baseAlpha = _graphic->color.a;
    Follow();
}

void KPMenuSpriteLabel::Update(float) {
    Follow();
}

void KPMenuSpriteLabel::Follow() {
    if (!target) return;
    // A camera set in the scene wins over the main one; with neither, the element stays as it is.
    Platform::Camera* camera = renderCamera ? renderCamera : Platform::Camera::Main();
    if (!camera) return;
    const Platform::Transform& t = target->GetTransform();
    Platform::Vec3 world = t.TransformPoint({offset.x, offset.y, 0});
    Platform::Vec3 screen = camera->WorldToScreenPoint(world);
    Platform::Transform& own = GetTransform();
    // A root canvas lies over the screen in screen pixels, so the screen point is the world point here.
    own.SetPosition({screen.x, screen.y, own.Position().z});
    // Taking off the camera's rotation leaves the tilt as seen on screen.
    own.SetRotation(t.Rotation() - camera->GetTransform().Rotation());
    Platform::Vec3 scale = t.LossyScale();
    // A base scale of 2 under a sprite scaled to 0.5 gives 1; z keeps its base value.
    own.SetLocalScale({_baseScale.x * scale.x, _baseScale.y * scale.y, _baseScale.z});
    if (followAlpha && _graphic) _graphic->color.a = _baseAlpha * target->color.a;
}

}  // namespace Kiv::Pizza
