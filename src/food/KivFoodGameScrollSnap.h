#pragma once

#include <optional>
#include <string>
#include <vector>

#include "food/KivFoodGameObjectBase.h"
#include "platform/events/PointerHandlers.h"
#include "platform/render/SpriteRenderer.h"
#include "ui/KivHudScrollSnap.h"
#include "ui/KivScrollFinger.h"

namespace Kiv::Food {

class KivFoodGameScrollItemGroup;

// A paged panel of a food game: its pages (KivFoodGameScrollItemGroup, in scene order) stand side by side
// along `direction`, one page size apart (the size of `boundRenderer` along the axis). A swipe moves the
// pages with the finger; at the release they glide in 0.3 s to the next or previous page when the swipe
// went further than `minDeltaToSnap`, else back to the same one, and `sfxChangeGroup` plays. A press that
// does not become a drag taps the item under it. Without `boundRenderer` the pages keep the places the
// scene gave them (said once), and each snap moves them by the scene's spacing.
//
// One finger drives the panel at a time; another is ignored until it is lifted.
class KivFoodGameScrollSnap : public KivFoodGameObjectBase,
                              public Platform::IPointerDownHandler,
                              public Platform::IPointerUpHandler,
                              public Platform::IBeginDragHandler,
                              public Platform::IDragHandler,
                              public Platform::IEndDragHandler {
    PLATFORM_COMPONENT(KivFoodGameScrollSnap, KivFoodGameObjectBase)

    using Direction = KivHudScrollSnap::Direction;

    static void Fields(Platform::FieldList<KivFoodGameScrollSnap>& f) {
        f.Add("direction", &KivFoodGameScrollSnap::direction);
        f.Add("boundRenderer", &KivFoodGameScrollSnap::boundRenderer);
        f.Add("minDeltaToSnap", &KivFoodGameScrollSnap::minDeltaToSnap);
        f.Add("showPos", &KivFoodGameScrollSnap::showPos);
        f.Add("sfxChangeGroup", &KivFoodGameScrollSnap::sfxChangeGroup);
    }

    Direction direction = Direction::Horizontal;
    Platform::SpriteRenderer* boundRenderer = nullptr;
    float minDeltaToSnap = 0.8f;
    Platform::Vec2 showPos{};
    std::string sfxChangeGroup = "tap";

    int IntDirection() const { return static_cast<int>(direction); }
    // Pages of a vertical panel run downwards.
    float DirectionMultiplier() const { return direction == Direction::Horizontal ? 1.f : -1.f; }

    void InitGameObject(KivFoodGameController& gc) override;
    void UpdateGameObject(float dt) override;

    // Shows the panel at `showPos` or sends it home, over `duration`; nothing (and no onDone) when it
    // already is as asked.
    void Show(bool flag, float duration = 0.5f, Action onDone = {});
    // Turns to page idx (ignored out of range).
    KivFoodGameScrollSnap& SetScrollIdx(int idx);
    KivFoodGameScrollSnap& SetPrev() { return SetScrollIdx(_curScrollIdx - 1); }
    KivFoodGameScrollSnap& SetNext() { return SetScrollIdx(_curScrollIdx + 1); }

    void OnPointerDown(const Platform::PointerEventData& ed) override;
    void OnPointerUp(const Platform::PointerEventData& ed) override;
    void OnBeginDrag(const Platform::PointerEventData& ed) override;
    void OnDrag(const Platform::PointerEventData& ed) override;
    void OnEndDrag(const Platform::PointerEventData& ed) override;

    int CurScrollIdx() const { return _curScrollIdx; }
    const std::vector<KivFoodGameScrollItemGroup*>& Groups() const { return _groups; }
    float Size() const { return _size; }
    bool IsDragging() const { return _finger.IsDragging(); }
    // Where page idx rests (local to the panel) while page `shown` is in view.
    Platform::Vec2 RestPosition(int idx, int shown) const;

private:
    void LayOut();
    void Snap();
    std::optional<Platform::Vec2> ToWorld(const Platform::PointerEventData& ed) const;
    float Along(Platform::Vec2 v) const { return IntDirection() == 0 ? v.x : v.y; }
    Platform::Vec2 OnAxis(float a) const {
        return IntDirection() == 0 ? Platform::Vec2(a, 0) : Platform::Vec2(0, a);
    }

    std::vector<KivFoodGameScrollItemGroup*> _groups;
    std::vector<Platform::Vec2> _restPositions;
    int _curScrollIdx = 0;
    float _size = 0;
    KivScrollFinger _finger;
};

}  // namespace Kiv::Food
