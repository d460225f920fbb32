#pragma once

#include "platform/math/Vec.h"
#include "platform/scene/Transform.h"

namespace Platform {

// The transform of a UI element: a rectangle placed by anchors inside its parent's rectangle.
// Anchors and pivot are fractions of the parent's and of its own size; `pos` (the anchored position)
// moves the pivot away from the anchor reference point; `size` adds to the size the anchors give.
// The local position always follows from these, so a parent that changes size re-lays out its children.
class RectTransform : public Transform {
    PLATFORM_COMPONENT(RectTransform, Transform)

    static void Fields(FieldList<RectTransform>& f) {
        f.Add("anchorMin", &RectTransform::anchorMin);
        f.Add("anchorMax", &RectTransform::anchorMax);
        f.Add("pivot", &RectTransform::pivot);
        f.Add("pos", &RectTransform::anchoredPosition);
        f.Add("size", &RectTransform::sizeDelta);
    }

    Vec2 anchorMin{0.5f, 0.5f};
    Vec2 anchorMax{0.5f, 0.5f};
    Vec2 pivot{0.5f, 0.5f};
    Vec2 anchoredPosition{};
    Vec2 sizeDelta{100, 100};

    void SetAnchors(Vec2 min, Vec2 max) {
        anchorMin = min;
        anchorMax = max;
    }

    // The rectangle in this element's own space (pivot at the origin).
    Rect LocalRect() const;
    Vec2 Size() const { return LocalRect().Size(); }
    void SetSize(Vec2 size);
    // The four corners in world space: lower left, upper left, upper right, lower right.
    void WorldCorners(Vec2 out[4]) const;
    Rect WorldRect() const;
    bool ContainsWorldPoint(Vec2 world) const;

    Vec3 LocalPosition() const override;
    void SetLocalPosition(Vec3 p) override;

    // Root canvases size themselves to the screen through this.
    void SetRootLayout(Vec2 size, Vec3 position) {
        rootSize_ = size;
        rootPosition_ = position;
        hasRootLayout_ = true;
    }

private:
    const RectTransform* ParentRect() const;
    Rect AnchorRect() const;  // the anchors' rectangle in the parent's space

    bool hasRootLayout_ = false;
    Vec2 rootSize_{};
    Vec3 rootPosition_{};
};

}  // namespace Platform
