/*
 * Computes on 2D float vectors, passing them by value and returning new ones. Comparisons and
 * random factors come from FloatExt, and the conversions into a UI rectangle's space end in
 * RectTransformExtensions. WorldToLocalPos adds a projection to the screen before that shared last
 * step.
 */
#include "engine/Vector2Ext.h"

#include <algorithm>

#include "engine/FloatExt.h"
#include "engine/MathExtensions.h"
#include "engine/RectTransformExtensions.h"
#include "platform/render/Camera.h"

namespace Zorvel {

Platform::Vec2 Vector2Ext::LerpWithOffset(Vec2 v, Vec2 other, float t, Vec2 offset) {
    return Vec2::Lerp(v, other, std::clamp(t, 0.f, 1.f)) + offset;
}

bool Vector2Ext::IsZero(Vec2 v) {
    return FloatExt::Approximately(v.x, 0.f) && FloatExt::Approximately(v.y, 0.f);
}

bool Vector2Ext::IsEqual(Vec2 lhs, Vec2 rhs) {
    return FloatExt::Approximately(lhs.x, rhs.x) && FloatExt::Approximately(lhs.y, rhs.y);
}

Platform::Vec2 Vector2Ext::ClampVec2(Vec2 v, Vec2 min, Vec2 max) {
    return {MathExtensions::Clamp(v.x, min.x, max.x), MathExtensions::Clamp(v.y, min.y, max.y)};
}

// With maxSize 50, (200, 100) is multiplied by 50 / 200 = 0.25 and becomes (50, 25), keeping its
// proportions. A vector that already fits is returned unchanged, never enlarged.
Platform::Vec2 Vector2Ext::AspectRatio(Vec2 v, float maxSize) {
    float larger = Max(v);
    if (larger <= maxSize) return v;
    return v * (maxSize / larger);
}

Platform::Vec2 Vector2Ext::Randomize(Vec2 v, float range) {
    return {v.x * FloatExt::Random(-range, range), v.y * FloatExt::Random(-range, range)};
}

Platform::Vec2 Vector2Ext::ScreenToLocalPos(Vec2 screenPos, const Platform::RectTransform& parent,
                                            const Platform::Camera* camera) {
    return RectTransformExtensions::ScreenToLocalPos(parent, screenPos, camera);
}

Platform::Vec2 Vector2Ext::WorldToLocalPos(Platform::Vec3 worldPos, const Platform::RectTransform& parent,
                                           const Platform::Camera* camera) {
    const Platform::Camera* view = camera ? camera : Platform::Camera::Main();
    // With neither a given nor a main camera, the world x and y are used directly as the screen
    // point.
    Vec2 screen = view ? view->WorldToScreenPoint(worldPos).XY() : worldPos.XY();
    return RectTransformExtensions::ScreenToLocalPos(parent, screen, nullptr);
}

float Vector2Ext::InverseLerp(Vec2 a, Vec2 b, Vec2 v) {
    Vec2 ab = b - a;
    float length = Vec2::Dot(ab, ab);
    if (length == 0.f) return 0.f;
    // Projects v onto the line through a and b. For a (0, 0), b (10, 0) and v (5, 3) this is 50 /
    // 100 = 0.5; the sideways 3 has no effect.
    return Vec2::Dot(v - a, ab) / length;
}

}  // namespace Zorvel
