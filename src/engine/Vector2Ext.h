#pragma once

#include <array>
#include <vector>

#include "engine/Vector2Int.h"
#include "platform/math/Vec.h"

namespace Platform {
class Camera;
class RectTransform;
}  // namespace Platform

namespace Zorvel {

class Vector2Ext {
public:
    using Vec2 = Platform::Vec2;

    // Components truncated toward zero.
    static Vector2Int ToVector2Int(Vec2 v) { return {static_cast<int>(v.x), static_cast<int>(v.y)}; }
    static Platform::Vec3 ToVector3(Vec2 v) { return {v.x, v.y, 0.f}; }
    static Vec2 Create(float f) { return {f, f}; }
    // The linear blend with t clamped to [0, 1], moved by offset.
    static Vec2 LerpWithOffset(Vec2 v, Vec2 other, float t, Vec2 offset);
    static bool IsZero(Vec2 v);
    static bool IsEqual(Vec2 lhs, Vec2 rhs);
    static std::array<float, 2> ToFloats(Vec2 v) { return {v.x, v.y}; }
    static std::vector<float> ToListFloat(Vec2 v) { return {v.x, v.y}; }
    static Vec2 ClampVec2(Vec2 v, Vec2 min, Vec2 max);
    // Scaled down uniformly so that the larger component equals maxSize when it is larger than that.
    static Vec2 AspectRatio(Vec2 v, float maxSize);
    static float Max(Vec2 v) { return v.x > v.y ? v.x : v.y; }
    static Vec2 Mul(Vec2 v, Vec2 other) { return {v.x * other.x, v.y * other.y}; }
    static Vec2 Mul(Vec2 v, float value) { return v * value; }
    static Vec2 Add(Vec2 v, Vec2 other) { return v + other; }
    static Vec2 AddX(Vec2 v, float dx) { return {v.x + dx, v.y}; }
    static Vec2 AddY(Vec2 v, float dy) { return {v.x, v.y + dy}; }
    static Vec2 SetX(Vec2 v, float x) { return {x, v.y}; }
    static Vec2 SetY(Vec2 v, float y) { return {v.x, y}; }
    // A screen point in the local space of the UI rectangle parent; camera is the one that draws the
    // canvas (none for a canvas drawn straight onto the screen).
    static Vec2 ScreenToLocalPos(Vec2 screenPos, const Platform::RectTransform& parent,
                                 const Platform::Camera* camera = nullptr);
    // A world point, seen through camera (the main camera when none), in the local space of parent on a
    // canvas drawn straight onto the screen.
    static Vec2 WorldToLocalPos(Platform::Vec3 worldPos, const Platform::RectTransform& parent,
                                const Platform::Camera* camera = nullptr);
    // Each component multiplied by its own random factor in [-range, range].
    static Vec2 Randomize(Vec2 v, float range = 1);
    // dot(v - a, b - a) / dot(b - a, b - a), not clamped; 0 when a and b coincide.
    static float InverseLerp(Vec2 a, Vec2 b, Vec2 v);
};

}  // namespace Zorvel
