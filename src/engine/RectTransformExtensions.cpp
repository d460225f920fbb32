/*
 * Layout helpers for a rectangle placed by anchored position, size delta and pivot. One group
 * edits those values directly, including the offsets of the lower and upper corners, which are
 * derived from them rather than stored. The other converts between screen, world and local space:
 * hit tests and local positions go through ScreenToWorldPos, overlap compares world rectangles,
 * and visibility counts the world corners that land on the screen. The camera is optional
 * throughout; without one, screen and world coordinates are treated as the same.
 */
#include "engine/RectTransformExtensions.h"

#include "engine/Assert.h"
#include "engine/FloatExt.h"
#include "engine/RectExt.h"
#include "engine/TransformExt.h"
#include "engine/Vector2Ext.h"
#include "platform/scene/Runtime.h"

namespace Zorvel {

namespace {

// Lets callers pass fewer values than needed: a component that isn't there takes the given
// substitute instead of being read past the end.
float At(std::span<const float> values, std::size_t i, float missing) {
    return i < values.size() ? values[i] : missing;
}

// The camera's own size comes first, then the current runtime's screen; with neither, the default
// vector is returned.
Platform::Vec2 ScreenSize(const Platform::Camera* camera) {
    if (camera) return camera->ScreenSize();
    const auto* runtime = Platform::Runtime::Current();
    return runtime ? Platform::Vec2(static_cast<float>(runtime->ScreenWidth()),
                                    static_cast<float>(runtime->ScreenHeight()))
                   : Platform::Vec2();
}

}  // namespace

void RectTransformExtensions::SetPos(RT& rt, std::span<const float> pos) {
    rt.anchoredPosition = {At(pos, 0, 0.f), At(pos, 1, 0.f)};
}

Platform::Vec2 RectTransformExtensions::OffsetMin(const RT& rt) {
    // The pivot is the fraction of the size lying below the position: at position 0, size 100 and
    // pivot 0.5 the offsets are -50 and 50.
    return rt.anchoredPosition - Vec2::Scale(rt.sizeDelta, rt.pivot);
}

Platform::Vec2 RectTransformExtensions::OffsetMax(const RT& rt) {
    return rt.anchoredPosition + Vec2::Scale(rt.sizeDelta, Vec2(1, 1) - rt.pivot);
}

void RectTransformExtensions::SetOffsetMin(RT& rt, Vec2 offset) {
    // Moves the lower corner and keeps the upper one fixed, so the position must shift by the
    // share of the change above the pivot. From offsets -50 and 50 with pivot 0.5, setting -30
    // gives a change of 20, size 80 and position 10, hence -30 and 50.
    Vec2 change = offset - OffsetMin(rt);
    rt.sizeDelta -= change;
    rt.anchoredPosition += Vec2::Scale(change, Vec2(1, 1) - rt.pivot);
}

void RectTransformExtensions::SetOffsetMax(RT& rt, Vec2 offset) {
    // The mirror case, with the lower corner fixed: raising 50 to 70 gives size 120 and position
    // 10, hence -50 and 70.
    Vec2 change = offset - OffsetMax(rt);
    rt.sizeDelta += change;
    rt.anchoredPosition += Vec2::Scale(change, rt.pivot);
}

void RectTransformExtensions::Stretch(RT& rt) {
    rt.SetAnchors({0, 0}, {1, 1});
    rt.pivot = {0.5f, 0.5f};
    // With size delta and position both zero, OffsetMin and OffsetMax are zero too.
    rt.sizeDelta = {0, 0};
    rt.anchoredPosition = {0, 0};
}

void RectTransformExtensions::Normalize(RT& rt) {
    rt.anchoredPosition = {0, 0};
    rt.SetLocalScale({1, 1, 1});
    rt.SetLocalRotation(0);
}

void RectTransformExtensions::SetScale(RT& rt, std::span<const float> s) {
    // A missing component becomes 0, not 1, so a single value flattens the y axis.
    SetScale(rt, Vec2(At(s, 0, 0.f), At(s, 1, 0.f)));
}

Platform::Vec2 RectTransformExtensions::Size(const RT& trans, bool shouldRound) {
    Vec2 size = trans.Size();
    return shouldRound ? Vec2(FloatExt::Round(size.x), FloatExt::Round(size.y)) : size;
}

void RectTransformExtensions::SetSize(RT& rt, const Platform::Rect& rect, bool ignorePos) {
    if (!ignorePos) rt.anchoredPosition = {rect.x, rect.y};
    rt.SetSize(rect.Size());
}

void RectTransformExtensions::DivideSize(RT& rt, float divisor) {
    // A zero divisor leaves the size as it is.
    if (divisor != 0.f) rt.SetSize(rt.Size() / divisor);
}

void RectTransformExtensions::SetMaxSize(RT& rt, float maxSize) {
    rt.SetSize(Vector2Ext::AspectRatio(rt.Size(), maxSize));
}

void RectTransformExtensions::SetOneOfSize(RT& rt, int idx, float value) {
    // Any other idx matches neither branch below, so no side is changed even if the assertion
    // returns.
    Assert::If(idx != 0 && idx != 1, "idx needs to be either 0 or 1");
    if (idx == 0) SetWidth(rt, value);
    if (idx == 1) SetHeight(rt, value);
}

void RectTransformExtensions::Copy(RT& rt, const RT& other) {
    // Takes over size, scale and anchored position only; anchors, pivot and rotation remain those
    // of rt.
    rt.SetSize(other.Size());
    rt.SetLocalScale(other.LocalScale());
    rt.anchoredPosition = other.anchoredPosition;
}

float RectTransformExtensions::Rotation(const RT& rt) {
    return TransformExt::Rotation(rt);
}
void RectTransformExtensions::SetRotation(RT& rt, float angle) {
    TransformExt::SetRotation(rt, angle);
}

void RectTransformExtensions::SetRotation(RT& rt, std::span<const float> vals) {
    // Only the first value is used, and an empty span keeps the current rotation.
    if (!vals.empty()) SetRotation(rt, vals.front());
}

void RectTransformExtensions::RandomizeRotation(RT& rt, float min, float max) {
    SetRotation(rt, FloatExt::Random(min, max));
}

Platform::Vec3 RectTransformExtensions::ScreenToWorldPos(const RT& rt, Vec2 screenPos, const Camera* cam) {
    float z = rt.Position().z;
    if (!cam) return {screenPos.x, screenPos.y, z};
    // The third component is the depth from the camera to rt's plane, not a world z: with rt at 0
    // and the camera at -10 it is 10.
    Platform::Vec3 world =
        cam->ScreenToWorldPoint({screenPos.x, screenPos.y, z - cam->GetTransform().Position().z});
    // Returns rt's own z rather than the converted one, so the point stays exactly on its plane.
    return {world.x, world.y, z};
}

Platform::Vec2 RectTransformExtensions::ScreenToLocalPos(const RT& rt, Vec2 screenPos, const Camera* cam) {
    // Goes through world space first, because the inverse transform expects a world point.
    return rt.InverseTransformPoint(ScreenToWorldPos(rt, screenPos, cam)).XY();
}

Platform::Rect RectTransformExtensions::RectWorldPos(const RT& rt) {
    Vec2 corners[4];
    rt.WorldCorners(corners);
    Platform::Vec3 scale = rt.LossyScale();
    Vec2 size = rt.Size();
    // Corner 0 is the origin, and the extent is the size times the accumulated scale, so 100 at
    // scale 2 gives 200. Rotation does not enter the width or height.
    return {corners[0].x, corners[0].y, size.x * scale.x, size.y * scale.y};
}

bool RectTransformExtensions::Intersects(const RT& rt1, const RT& rt2) {
    return RectExt::Intersects(RectWorldPos(rt1), RectWorldPos(rt2));
}

bool RectTransformExtensions::IsPointInRect(const RT& rt, Vec2 screenPos, const Camera* cam) {
    return rt.ContainsWorldPoint(ScreenToWorldPos(rt, screenPos, cam).XY());
}

float RectTransformExtensions::Distance(const RT& rt, const RT& other) {
    // Leaves z out, so rectangles at different depths but the same x and y are at distance 0.
    return Vec2::Distance(rt.Position().XY(), other.Position().XY());
}

int RectTransformExtensions::CornersOnScreen(const RT& rt, const Camera* camera) {
    Vec2 corners[4];
    rt.WorldCorners(corners);
    Platform::Rect screen{0, 0, ScreenSize(camera).x, ScreenSize(camera).y};
    int onScreen = 0;
    for (Vec2 corner : corners) {
        // Corners are projected to the screen at rt's depth; without a camera they are compared
        // with the screen rectangle as they are.
        Vec2 p = camera ? camera->WorldToScreenPoint({corner.x, corner.y, rt.Position().z}).XY() : corner;
        if (screen.Contains(p)) ++onScreen;
    }
    return onScreen;
}

bool RectTransformExtensions::IsFullyVisibleFrom(const RT& rt, const Camera* camera) {
    return CornersOnScreen(rt, camera) == 4;
}
bool RectTransformExtensions::IsVisibleFrom(const RT& rt, const Camera* camera) {
    return CornersOnScreen(rt, camera) > 0;
}

}  // namespace Zorvel
