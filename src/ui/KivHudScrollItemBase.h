#pragma once

#include <string>

#include "platform/math/Vec.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/Component.h"

namespace Kiv {

class KivHudScrollSnap;

// One choice on a strip: it answers whether a press landed on it, shrinks while pressed, and taps when
// the press ends without a drag. What a tap means is the derived item's business.
class KivHudScrollItemBase : public Platform::Component {
    PLATFORM_COMPONENT(KivHudScrollItemBase, Platform::Component)

    static void Fields(Platform::FieldList<KivHudScrollItemBase>& f) {
        f.Add("id", &KivHudScrollItemBase::id);
        f.Add("boundRenderer", &KivHudScrollItemBase::boundRenderer);
        f.Add("scalePointerDown", &KivHudScrollItemBase::scalePointerDown);
    }

    std::string id;
    // Its world bounds are the item's hit area and its size in the group's grid.
    Platform::SpriteRenderer* boundRenderer = nullptr;
    // The local scale while pressed (not a factor of the item's own scale).
    float scalePointerDown = 0.95f;

    // `boundRenderer`, else the sprite renderer on the item itself.
    Platform::SpriteRenderer* BoundRenderer() const;
    bool IsFocus() const { return _isFocus; }

    virtual void InitItem(KivHudScrollSnap* gc);
    // Whether the press at worldPos landed on the item; it shrinks when it did.
    virtual bool OnPointerDown(Platform::Vec2 worldPos);
    // The press ended: back to its own scale, and a tap unless the press became a drag.
    virtual void OnUnfocus(bool isDragged);
    virtual void OnTap() = 0;

protected:
    bool _isFocus = false;
    float _initScale = 1;
};

}  // namespace Kiv
