/*
 * Places, colours and tests sprite renderers. Most placement is handed to TransformExt on the
 * renderer's own transform, while the size, containment and visibility tests read the renderer's
 * world bounds. Setters hand the renderer back so that calls can be chained.
 */
#include "engine/SpriteRendererExtensions.h"

#include <cmath>

#include "engine/BoundsExtensions.h"
#include "engine/FloatExt.h"
#include "engine/TransformExt.h"
#include "platform/scene/SceneObject.h"

namespace Zorvel {

namespace {

// The test for zero comes first, so a tiny rounding remainder does not count as a side.
float Sign(float v) {
    if (FloatExt::Approximately(v, 0.f)) return 0.f;
    return v > 0 ? 1.f : -1.f;
}

}  // namespace

Platform::SpriteRenderer* SpriteRendererExtensions::SetSprite(SR* renderer,
                                                              std::shared_ptr<Platform::Sprite> sprite) {
    // A none renderer is passed back as none, so check the result before chaining on it.
    if (renderer && sprite) renderer->sprite = std::move(sprite);
    return renderer;
}

Platform::SpriteRenderer& SpriteRendererExtensions::SetAlpha(SR& sr, float a) {
    sr.color.a = a;
    return sr;
}

Platform::SpriteRenderer& SpriteRendererExtensions::SetColor(SR& sr, Platform::Color c) {
    sr.color = c;
    return sr;
}

Platform::Vec2 SpriteRendererExtensions::Scale(const SR& sr) {
    return sr.GetTransform().LocalScale().XY();
}

Platform::SpriteRenderer& SpriteRendererExtensions::SetScale(SR& sr, Vec2 s) {
    TransformExt::Scale(sr.GetTransform(), s);
    return sr;
}

Platform::SpriteRenderer& SpriteRendererExtensions::AddScale(SR& sr, Vec2 delta) {
    TransformExt::AddScale(sr.GetTransform(), delta);
    return sr;
}

float SpriteRendererExtensions::Rotation(const SR& sr) {
    return TransformExt::Rotation(sr.GetTransform());
}

Platform::SpriteRenderer& SpriteRendererExtensions::SetRotation(SR& sr, float r) {
    TransformExt::SetRotation(sr.GetTransform(), r);
    return sr;
}

Platform::SpriteRenderer& SpriteRendererExtensions::SetPos(SR& sr, Vec2 worldPos) {
    TransformExt::SetPos(sr.GetTransform(), worldPos);
    return sr;
}

Platform::SpriteRenderer& SpriteRendererExtensions::AddPos(SR& sr, Vec2 delta) {
    TransformExt::AddPos(sr.GetTransform(), delta);
    return sr;
}

Platform::SpriteRenderer& SpriteRendererExtensions::SetX(SR& sr, float x) {
    TransformExt::SetX(sr.GetTransform(), x);
    return sr;
}

Platform::SpriteRenderer& SpriteRendererExtensions::SetY(SR& sr, float y) {
    TransformExt::SetY(sr.GetTransform(), y);
    return sr;
}

Platform::SpriteRenderer& SpriteRendererExtensions::SetParent(SR& sr, Platform::SceneObject* parent) {
    sr.Object().SetParent(parent, true);
    return sr;
}

Platform::Vec2 SpriteRendererExtensions::WorldSize(const SR& s, bool /*roundDown*/) {
    return Size(s).XY();
}

bool SpriteRendererExtensions::Contains(const SR& sr, Vec2 point) {
    // The box has depth too: a flat sprite at z 5 would not hold a point at z 0. For a turned
    // sprite the box is larger than the picture, so points near its corners can count as inside.
    return sr.Bounds().Contains({point.x, point.y, sr.GetTransform().Position().z});
}

bool SpriteRendererExtensions::Contains(const std::vector<SR*>& renderers, Vec2 point) {
    for (const SR* sr : renderers) {
        // None entries are skipped and the first hit ends the search; an empty list gives false.
        if (sr && Contains(*sr, point)) return true;
    }
    return false;
}

bool SpriteRendererExtensions::IsVisibleFrom(const SR& renderer, const Platform::Camera& camera) {
    return BoundsExtensions::IsVisibleFrom(renderer.Bounds(), camera);
}

Platform::Bounds SpriteRendererExtensions::MaxBounds(const std::vector<SR*>& renderers) {
    // The starting box counts towards the result: one renderer spanning x 4 to 6 gives a box from
    // x 0 to 6.
    Platform::Bounds bounds;
    for (const SR* sr : renderers) {
        if (sr) bounds.Encapsulate(sr->Bounds());
    }
    return bounds;
}

Platform::SpriteRenderer& SpriteRendererExtensions::AnchorToCamera(SR& s, const Platform::Camera& camera,
                                                                   Vec2 screenAnchor) {
    Platform::Vec3 world = camera.ViewportToWorldPoint({screenAnchor.x, screenAnchor.y, 0});
    // Only x and y are passed on, so the sprite keeps its own depth.
    return SetPos(s, world.XY());
}

Platform::Vec2 SpriteRendererExtensions::SignedPos(const SR& s) {
    Platform::Vec3 p = s.GetTransform().Position();
    // A position of (-3.5, 0) gives (-1, 0).
    return {Sign(p.x), Sign(p.y)};
}

Platform::SpriteRenderer& SpriteRendererExtensions::LookAt(SR& renderer, Vec2 worldPos, float angleOffset) {
    Vec2 direction = worldPos - renderer.GetTransform().Position().XY();
    // The angle is measured from the x axis in degrees: a target straight above gives 90. Art
    // drawn facing right thus needs no offset, and art facing up needs -90. A target at the
    // sprite's own position gives angle 0 plus the offset.
    float angle = std::atan2(direction.y, direction.x) * 57.29578f + angleOffset;
    // A local rotation would be off by the parent's turn, so this sets the world one.
    renderer.GetTransform().SetRotation(angle);
    return renderer;
}

bool SpriteRendererExtensions::IsWithinDistance(const SR& renderer, Vec2 worldPos, float maxLimit) {
    // The limit itself is outside, so a maxLimit of 0 is never met.
    return Vec2::Distance(renderer.GetTransform().Position().XY(), worldPos) < maxLimit;
}

}  // namespace Zorvel
