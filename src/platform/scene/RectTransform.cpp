/*
 * Derives a UI element's rectangle and position from its anchors on every call and caches neither.
 * LocalRect asks AnchorRect, which asks the parent's LocalRect, so the recursion climbs until an
 * element with a root layout or without a RectTransform parent. World queries put that rectangle
 * through the transform's matrices.
 */
#include "platform/scene/RectTransform.h"

#include <algorithm>

#include "platform/scene/SceneObject.h"

namespace Platform {

const RectTransform* RectTransform::ParentRect() const {
    Transform* p = Parent();
    return p ? dynamic_cast<const RectTransform*>(p) : nullptr;
}

Rect RectTransform::AnchorRect() const {
    const RectTransform* parent = ParentRect();
    // With no parent rectangle the anchors span nothing, so sizeDelta alone is the size.
    if (!parent) return {};
    Rect pr = parent->LocalRect();
    Vec2 min = pr.Min() + Vec2::Scale(anchorMin, pr.Size());
    Vec2 max = pr.Min() + Vec2::Scale(anchorMax, pr.Size());
    return Rect::MinMax(min, max);
}

Rect RectTransform::LocalRect() const {
    // Parent 400 wide, anchors 0 to 1, sizeDelta -20: width 380, and a 0.5 pivot puts the left
    // edge at -190.
    Vec2 size = hasRootLayout_ ? rootSize_ : AnchorRect().Size() + sizeDelta;
    return {-pivot.x * size.x, -pivot.y * size.y, size.x, size.y};
}

void RectTransform::SetSize(Vec2 size) { sizeDelta = size - AnchorRect().Size(); }

Vec3 RectTransform::LocalPosition() const {
    if (hasRootLayout_) return rootPosition_;
    Rect anchors = AnchorRect();
    Vec2 reference = anchors.Min() + Vec2::Scale(anchors.Size(), pivot);
    return {reference + anchoredPosition, localPosition_.z};
}

void RectTransform::SetLocalPosition(Vec3 p) {
    if (hasRootLayout_) {
        rootPosition_ = p;
        return;
    }
    Rect anchors = AnchorRect();
    // The inverse of LocalPosition, with the same reference point, so reading back returns p.
    Vec2 reference = anchors.Min() + Vec2::Scale(anchors.Size(), pivot);
    anchoredPosition = p.XY() - reference;
    localPosition_.z = p.z;
}

void RectTransform::WorldCorners(Vec2 out[4]) const {
    Rect r = LocalRect();
    Affine2D m = LocalToWorld();
    out[0] = m.Apply(r.Min());
    out[1] = m.Apply({r.x, r.y + r.height});
    out[2] = m.Apply(r.Max());
    out[3] = m.Apply({r.x + r.width, r.y});
}

Rect RectTransform::WorldRect() const {
    Vec2 c[4];
    WorldCorners(c);
    Vec2 min = c[0], max = c[0];
    for (const Vec2& p : c) {
        min = {std::min(min.x, p.x), std::min(min.y, p.y)};
        max = {std::max(max.x, p.x), std::max(max.y, p.y)};
    }
    return Rect::MinMax(min, max);
}

bool RectTransform::ContainsWorldPoint(Vec2 world) const {
    // Testing in local space respects rotation, whereas WorldRect is only the box around the
    // turned corners.
    Vec2 local = WorldToLocal().Apply(world);
    return LocalRect().Contains(local);
}

}  // namespace Platform
