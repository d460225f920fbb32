#pragma once

#include <array>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/CallbackList.h"
#include "platform/events/PointerHandlers.h"
#include "platform/math/Vec.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/Component.h"
#include "ui/KivScrollFinger.h"

namespace Platform {
class Camera;
}

namespace Zorvel::Core {
class ZEngine;
}

namespace Kiv {

class KivHudScrollGroup;

// A strip of choices drawn in the world, split into groups of which one is in view. A swipe along the
// strip's axis moves every group with the finger; at the release the strip glides in 0.3 s so that a
// whole group is centred again: the next or previous one when the drag, counted from where the drag
// was recognised, went further than `minDeltaToSnap`, else the same one. There is no momentum. A press
// that does not become a drag taps the item under it.
//
// One finger drives the strip at a time: a second finger is ignored until the first is lifted. The
// owner (a game's own strip class) calls InitScrollSnap once and UpdateScrollSnap every frame.
class KivHudScrollSnap : public Platform::Component,
                         public Platform::IPointerDownHandler,
                         public Platform::IPointerUpHandler,
                         public Platform::IBeginDragHandler,
                         public Platform::IDragHandler,
                         public Platform::IEndDragHandler {
    PLATFORM_COMPONENT(KivHudScrollSnap, Platform::Component)

    enum class Direction { Horizontal = 0, Vertical = 1 };

    static void Fields(Platform::FieldList<KivHudScrollSnap>& f) {
        f.Add("direction", &KivHudScrollSnap::direction);
        f.Add("boundRenderer", &KivHudScrollSnap::boundRenderer);
        f.Add("minDeltaToSnap", &KivHudScrollSnap::minDeltaToSnap);
    }

    CallbackList<int> OnChangeScrollIdx;
    CallbackList<int> OnSnap;

    Direction direction = Direction::Horizontal;
    // Its size along the axis is the distance between neighbouring groups.
    Platform::SpriteRenderer* boundRenderer = nullptr;
    float minDeltaToSnap = 0.8f;

    // The axis as a vector component: x = 0, y = 1.
    int IntDirection() const { return static_cast<int>(direction); }
    // Groups of a vertical strip run downwards.
    float DirectionMultiplier() const { return direction == Direction::Horizontal ? 1.f : -1.f; }

    void OnPointerDown(const Platform::PointerEventData& ed) override;
    void OnPointerUp(const Platform::PointerEventData& ed) override;
    void OnBeginDrag(const Platform::PointerEventData& ed) override;
    void OnDrag(const Platform::PointerEventData& ed) override;
    void OnEndDrag(const Platform::PointerEventData& ed) override;
    virtual void InitScrollSnap(Zorvel::Core::ZEngine* engine, Platform::Camera* renderCamera);
    virtual void UpdateScrollSnap(float dt);

    // Shows the group idx (ignored out of range): OnChangeScrollIdx, then the snap.
    void SetScrollIdx(int idx);
    void SetPrev() { SetScrollIdx(_curScrollIdx - 1); }
    void SetNext() { SetScrollIdx(_curScrollIdx + 1); }
    // Measures the group distance again and puts the groups back at their places for group 0.
    void Refresh();

    int CurScrollIdx() const { return _curScrollIdx; }
    const std::vector<KivHudScrollGroup*>& Groups() const { return _groups; }
    float Size() const { return _size; }
    bool IsDragging() const { return _finger.IsDragging(); }
    // Where group idx rests when group `shown` is in view (local to the strip).
    Platform::Vec2 RestPosition(int idx, int shown) const;

protected:
    // The strip is always a game's own class.
    KivHudScrollSnap() = default;

    void Init(bool initGroup);
    void Snap();

private:
    std::optional<Platform::Vec2> ToWorld(const Platform::PointerEventData& ed) const;
    float Along(Platform::Vec2 v) const { return IntDirection() == 0 ? v.x : v.y; }
    Platform::Vec2 OnAxis(float a) const {
        return IntDirection() == 0 ? Platform::Vec2(a, 0) : Platform::Vec2(0, a);
    }

    Platform::Camera* _camera = nullptr;
    std::vector<KivHudScrollGroup*> _groups;
    // Where each group rests when group 0 is in view.
    std::vector<Platform::Vec2> _restPositions;
    int _curScrollIdx = 0;
    float _size = 0;
    KivScrollFinger _finger;
    bool _isGroupOverrideDrag = false;
};

}  // namespace Kiv

template <>
struct Platform::EnumNames<Kiv::KivHudScrollSnap::Direction> {
    static constexpr std::array<std::string_view, 2> names{"Horizontal", "Vertical"};
};
