#pragma once

#include <vector>

#include "engine/CallbackList.h"
#include "platform/events/PointerHandlers.h"
#include "platform/math/Vec.h"
#include "platform/scene/Component.h"
#include "ui/KivHudCarouselItemBase.h"

namespace Platform {
class Camera;
}
namespace Zorvel::Core {
class ISceneStarter;
class ZEngine;
}  // namespace Zorvel::Core

namespace Kiv {

// A carousel of pictures in three slots (left, middle, right, `spacing` apart around the carousel's x)
// that the player swipes sideways: a swipe longer than minDeltaToSnap brings the next picture to the
// middle, wrapping at both ends, and a tap on a picture taps that item. Every item shows at most once,
// so with one or two items the slots they cannot fill stay empty. Its owner calls InitCarousel once and
// UpdateCarousel every frame; the carousel's object takes the pointer (a collider over the slots).
class KivHudCarousel : public Platform::Component,
                       public Platform::IPointerDownHandler,
                       public Platform::IPointerUpHandler,
                       public Platform::IBeginDragHandler,
                       public Platform::IDragHandler,
                       public Platform::IEndDragHandler {
    PLATFORM_COMPONENT(KivHudCarousel, Platform::Component)

    CallbackList<> OnDragStart;
    CallbackList<Platform::Vec2> OnDragging;
    CallbackList<> OnDragEnd;
    CallbackList<KivHudCarouselItemBase&> OnInitItem;
    CallbackList<KivHudCarouselItemBase&> OnTapItem;
    bool Disabled = false;
    int initIndex = 0;
    float spacing = 8;
    float minDeltaToSnap = 0.8f;
    float durationSnap = 0.2f;

    static void Fields(Platform::FieldList<KivHudCarousel>& f) {
        f.Add("initIndex", &KivHudCarousel::initIndex);
        f.Add("spacing", &KivHudCarousel::spacing);
        f.Add("minDeltaToSnap", &KivHudCarousel::minDeltaToSnap);
        f.Add("durationSnap", &KivHudCarousel::durationSnap);
    }

    // An item in a slot: -1 left, 0 middle, +1 right.
    struct Slot {
        int index;
        int side;
    };

    Zorvel::Core::ISceneStarter* SceneStarter() const { return _sceneStarter; }
    Zorvel::Core::ZEngine* Engine() const;
    bool IsSnapping() const;
    bool CanTap() const { return !Disabled && !IsSnapping(); }
    const std::vector<KivHudCarouselItemBase*>& Items() const { return _items; }
    // The items shown, left to right.
    const std::vector<Slot>& ActiveSlots() const { return _curActiveIdxs; }
    int FirstIndex() const { return _firstIndex; }
    // The item in the middle; none without items.
    KivHudCarouselItemBase* MiddleItem() const;

    virtual void InitCarousel(Zorvel::Core::ISceneStarter& sceneStarter, Platform::Camera* renderCamera);
    virtual void UpdateCarousel(float dt);

    void OnPointerDown(const Platform::PointerEventData& ed) override;
    void OnPointerUp(const Platform::PointerEventData& ed) override;
    void OnBeginDrag(const Platform::PointerEventData& ed) override;
    void OnDrag(const Platform::PointerEventData& ed) override;
    void OnEndDrag(const Platform::PointerEventData& ed) override;

private:
    void Refresh(float duration, int direction);
    std::vector<Slot> SlotsFor(int direction) const;
    Platform::Vec2 WorldPoint(const Platform::PointerEventData& ed) const;
    bool Ignores() const { return Disabled || IsSnapping(); }

    Zorvel::Core::ISceneStarter* _sceneStarter = nullptr;
    Platform::Camera* _camera = nullptr;
    std::vector<KivHudCarouselItemBase*> _items;
    std::vector<Slot> _curActiveIdxs;
    int _firstIndex = 0;
    Platform::Vec2 _initDragPos{};
    Platform::Vec2 _prevDragPos{};
    bool _hasDragged = false;
    bool _hasFocus = false;
};

}  // namespace Kiv
