#pragma once

#include <optional>
#include <vector>

#include "engine/CallbackList.h"
#include "platform/math/Vec.h"
#include "platform/scene/Component.h"
#include "tween/InterpolationFloat.h"

namespace Kiv {

class KivHudScrollSnap;
class KivHudScrollItemBase;

// One group ("page") of a strip: lays its active items out in a grid centred on its origin, passes
// presses on to them and glides to where the strip snaps it.
class KivHudScrollGroup : public Platform::Component {
    PLATFORM_COMPONENT(KivHudScrollGroup, Platform::Component)

    static void Fields(Platform::FieldList<KivHudScrollGroup>& f) {
        f.Add("maxColumnCount", &KivHudScrollGroup::maxColumnCount);
        f.Add("spacing", &KivHudScrollGroup::spacing);
        f.Add("offset", &KivHudScrollGroup::offset);
    }

    CallbackList<KivHudScrollItemBase*> OnItemFocused;
    CallbackList<KivHudScrollItemBase*> OnItemInit;

    // Items per row; 0 or less puts every item in one row.
    int maxColumnCount = 0;
    // Gap between items, across and down (world units).
    float spacing = 0;
    // Added to every item's local position.
    Platform::Vec2 offset{};

    virtual void OnBeginDrag(Platform::Vec2 worldPos);
    // Whether the strip may move with this drag step; a group that takes the drag over answers false.
    virtual bool OnDragging(Platform::Vec2 worldPos);
    virtual void OnUnfocus(bool isDragged);
    virtual void InitGroup(KivHudScrollSnap* controller, int idx);

    // Asks the items in order; true (and OnItemFocused) at the first that took the press.
    bool OnPointerDown(Platform::Vec2 worldPos);
    // Glides linearly from where it is to the local point `to` (z 0), replacing a glide under way.
    void SnapTo(Platform::Vec2 to, float duration);
    // Stops a glide where it is.
    void Reset() { _twMove.reset(); }
    void UpdateGroup(float dt);
    // Lays the items out again.
    void Refresh();

    const std::vector<KivHudScrollItemBase*>& Items() const { return _items; }
    bool IsGliding() const { return _twMove.has_value(); }
    int Index() const { return _idx; }

private:
    void Init(KivHudScrollSnap* controller);
    void AlignRow(std::size_t first, std::size_t count, float y, float w);

    std::vector<KivHudScrollItemBase*> _items;
    std::optional<Zorvel::Tween::InterpolationFloat> _twMove;
    int _idx = 0;
};

}  // namespace Kiv
