#pragma once

#include <memory>
#include <vector>

#include "platform/math/Vec.h"
#include "platform/render/Bounds.h"
#include "platform/render/Camera.h"
#include "platform/render/SpriteRenderer.h"

namespace Zorvel {

// Helpers on sprite renderers; the setters return the renderer. Positions are world x and y with z kept,
// scales and rotations are local, as for TransformExt.
class SpriteRendererExtensions {
public:
    using SR = Platform::SpriteRenderer;
    using Vec2 = Platform::Vec2;

    // Only when neither is none: a none sprite leaves the current one.
    static SR* SetSprite(SR* renderer, std::shared_ptr<Platform::Sprite> sprite);

    static float Alpha(const SR& sr) { return sr.color.a; }
    static SR& SetAlpha(SR& sr, float a);  // not clamped
    static SR& AddAlpha(SR& sr, float a) { return SetAlpha(sr, sr.color.a + a); }
    static Platform::Color Color(const SR& sr) { return sr.color; }
    static SR& SetColor(SR& sr, Platform::Color c);

    static Vec2 Scale(const SR& sr);
    static SR& SetScale(SR& sr, Vec2 s);
    static SR& SetScale(SR& sr, float s) { return SetScale(sr, Vec2(s, s)); }
    static SR& AddScale(SR& sr, Vec2 delta);
    static SR& AddScale(SR& sr, float delta) { return AddScale(sr, Vec2(delta, delta)); }

    static float Rotation(const SR& sr);
    static SR& SetRotation(SR& sr, float r);
    static SR& AddRotation(SR& sr, float delta) { return SetRotation(sr, Rotation(sr) + delta); }

    static SR& SetPos(SR& sr, Vec2 worldPos);
    static SR& AddPos(SR& sr, Vec2 delta);
    static SR& SetX(SR& sr, float x);
    static SR& SetY(SR& sr, float y);
    // Keeps the world placement.
    static SR& SetParent(SR& sr, Platform::SceneObject* parent);

    // The world bounding box's size.
    static Platform::Vec3 Size(const SR& sr) { return sr.Bounds().Size(); }
    static float Width(const SR& sr) { return Size(sr).x; }
    static float Height(const SR& sr) { return Size(sr).y; }
    static Vec2 WorldSize(const SR& s, bool roundDown = true);

    // The bounding box holds the point taken at the renderer's own depth.
    static bool Contains(const SR& sr, Vec2 point);
    static bool Contains(const std::vector<SR*>& renderers, Vec2 point);
    static bool Intersects(const SR& lhs, const SR& rhs) { return lhs.Bounds().Intersects(rhs.Bounds()); }
    static bool IsVisibleFrom(const SR& renderer, const Platform::Camera& camera);
    // A box grown from the empty box at the origin to hold every renderer's box.
    static Platform::Bounds MaxBounds(const std::vector<SR*>& renderers);

    // Moves it (x and y) to the world point at the camera's viewport point screenAnchor.
    static SR& AnchorToCamera(SR& s, const Platform::Camera& camera, Vec2 screenAnchor);
    // -1, 0 or 1 for the sign of world x and y; 0 when about 0.
    static Vec2 SignedPos(const SR& s);
    // Turns it (world rotation) to point toward worldPos, plus angleOffset degrees.
    static SR& LookAt(SR& renderer, Vec2 worldPos, float angleOffset = 0);
    static bool IsWithinDistance(const SR& renderer, Vec2 worldPos, float maxLimit);
};

}  // namespace Zorvel
