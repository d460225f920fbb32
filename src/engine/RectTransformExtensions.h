#pragma once

#include <span>
#include <vector>

#include "platform/math/Vec.h"
#include "platform/render/Camera.h"
#include "platform/scene/RectTransform.h"

namespace Zorvel {

// Helpers on UI rectangles. A rectangle's position is its anchored position and its size the size of
// its rectangle; its scale setters zero the z scale; rotations are as for TransformExt. Screen points
// are pixels from the bottom-left corner; a camera of none means a canvas drawn straight onto the
// screen, whose world units are screen pixels.
class RectTransformExtensions {
public:
    using RT = Platform::RectTransform;
    using Vec2 = Platform::Vec2;
    using Camera = Platform::Camera;

    static Vec2 Pos(const RT& rt) { return rt.anchoredPosition; }
    static void SetPos(RT& rt, Vec2 pos) { rt.anchoredPosition = pos; }
    static void SetPos(RT& rt,
                       std::span<const float> pos);  // a float array or list; missing values read as 0
    static float X(const RT& rt) { return rt.anchoredPosition.x; }
    static void SetX(RT& rt, float x) { rt.anchoredPosition.x = x; }
    static float Y(const RT& rt) { return rt.anchoredPosition.y; }
    static void SetY(RT& rt, float y) { rt.anchoredPosition.y = y; }
    static void AddPos(RT& rt, Vec2 delta) { rt.anchoredPosition += delta; }
    static void AddPosX(RT& rt, float dx) { rt.anchoredPosition.x += dx; }
    static void AddPosY(RT& rt, float dy) { rt.anchoredPosition.y += dy; }

    // The offsets of the lower-left and upper-right corners from the anchors.
    static Vec2 OffsetMin(const RT& rt);
    static Vec2 OffsetMax(const RT& rt);
    static void SetOffsetMin(RT& rt, Vec2 offset);
    static void SetOffsetMax(RT& rt, Vec2 offset);
    static void SetLeft(RT& rt, float left) { SetOffsetMin(rt, {left, OffsetMin(rt).y}); }
    static void SetBottom(RT& rt, float bottom) { SetOffsetMin(rt, {OffsetMin(rt).x, bottom}); }
    static void SetRight(RT& rt, float right) { SetOffsetMax(rt, {-right, OffsetMax(rt).y}); }
    static void SetTop(RT& rt, float top) { SetOffsetMax(rt, {OffsetMax(rt).x, -top}); }

    // Anchors to the whole parent, pivot in the middle, no offsets.
    static void Stretch(RT& rt);
    // Position (0, 0), scale 1, rotation 0.
    static void Normalize(RT& rt);

    static Vec2 Scale(const RT& rt) { return rt.LocalScale().XY(); }
    static void SetScale(RT& rt, Vec2 s) { rt.SetLocalScale({s.x, s.y, 0}); }
    static void SetScale(RT& rt, float x, float y) { SetScale(rt, Vec2(x, y)); }
    static void SetScale(RT& rt, float s) { SetScale(rt, Vec2(s, s)); }
    static void SetScale(RT& rt, std::span<const float> s);
    static void SetScaleX(RT& rt, float x) { SetScale(rt, Vec2(x, Scale(rt).y)); }
    static void SetScaleY(RT& rt, float y) { SetScale(rt, Vec2(Scale(rt).x, y)); }
    static void SetDefaultScale(RT& rt) { SetScale(rt, 1.f); }

    static Vec2 Size(const RT& trans, bool shouldRound = false);
    static float Width(const RT& rt) { return rt.Size().x; }
    static float Height(const RT& rt) { return rt.Size().y; }
    // The pivot point stays where it is.
    static void SetSize(RT& rt, Vec2 newSize) { rt.SetSize(newSize); }
    static void SetSize(RT& rt, const RT& other) { rt.SetSize(other.Size()); }
    // Position from the rectangle's x and y unless ignorePos, then its size.
    static void SetSize(RT& rt, const Platform::Rect& rect, bool ignorePos = false);
    static void SetWidth(RT& rt, float width) { rt.SetSize({width, Height(rt)}); }
    static void SetHeight(RT& rt, float height) { rt.SetSize({Width(rt), height}); }
    static void AddWidth(RT& rt, float delta) { SetWidth(rt, Width(rt) + delta); }
    // Nothing happens for a divisor of 0.
    static void DivideSize(RT& rt, float divisor);
    static void MultiplySize(RT& rt, float multiplier) { rt.SetSize(rt.Size() * multiplier); }
    // Scaled down so that the larger side equals maxSize when it is larger.
    static void SetMaxSize(RT& rt, float maxSize);
    // The width for idx 0, the height for 1; other values change nothing.
    static void SetOneOfSize(RT& rt, int idx, float value);
    // Size, scale and position of other.
    static void Copy(RT& rt, const RT& other);
    static void SetPivot(RT& rt, Vec2 pivot) { rt.pivot = pivot; }

    static float Rotation(const RT& rt);
    static void SetRotation(RT& rt, float angle);
    static void AddRotation(RT& rt, float delta) { SetRotation(rt, Rotation(rt) + delta); }
    // World Euler angles: only the turn about the screen axis counts in 2D.
    static void SetRotation(RT& rt, Platform::Vec3 eulerAngles) { rt.SetRotation(eulerAngles.z); }
    static void SetRotation(RT& rt, std::span<const float> vals);
    static void RandomizeRotation(RT& rt, float min, float max);

    static Platform::Vec3 ScreenToWorldPos(const RT& rt, Vec2 screenPos, const Camera* cam = nullptr);
    static Vec2 ScreenToLocalPos(const RT& rt, Vec2 screenPos, const Camera* cam = nullptr);
    // The world rectangle from the first world corner, of the rectangle's size times its world scale.
    static Platform::Rect RectWorldPos(const RT& rt);
    static bool Intersects(const RT& rt1, const RT& rt2);
    static bool IsPointInRect(const RT& rt, Vec2 screenPos, const Camera* cam = nullptr);
    static float Distance(const RT& rt, const RT& other);
    // All four / at least one of the world corners fall on the screen through the camera.
    static bool IsFullyVisibleFrom(const RT& rt, const Camera* camera);
    static bool IsVisibleFrom(const RT& rt, const Camera* camera);

private:
    static int CornersOnScreen(const RT& rt, const Camera* camera);
};

}  // namespace Zorvel
