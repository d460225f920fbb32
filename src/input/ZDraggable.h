#pragma once

#include "engine/CallbackList.h"
#include "input/ZTappable.h"
#include "platform/events/PointerHandlers.h"
#include "platform/math/Vec.h"
#include "platform/scene/Component.h"

namespace Platform {
class Camera;
}

namespace Zorvel::TwoDee {

// Reports a drag of its object in world coordinates: OnDragStart once when a press or a drag gives it
// focus, OnDragging with every drag position (plus `offset`), OnDragEnd once when the release or the end
// of the drag takes the focus away. A press that never moves still starts and ends.
class ZDraggable : public Platform::Component,
                   public Platform::IPointerDownHandler,
                   public Platform::IPointerUpHandler,
                   public Platform::IBeginDragHandler,
                   public Platform::IDragHandler,
                   public Platform::IEndDragHandler {
    PLATFORM_COMPONENT(ZDraggable, Platform::Component)

    static void Fields(Platform::FieldList<ZDraggable>& f) { f.Add("offset", &ZDraggable::offset); }

    bool Disabled = false;
    PointerCallbacks OnDragStart;
    Platform::CallbackList<Platform::Vec2> OnDragging;
    PointerCallbacks OnDragEnd;
    Platform::Vec2 offset{};

    ZDraggable& InitDraggable(Platform::Camera* camera);
    bool IsFocus() const { return _isFocus; }

    void OnPointerDown(const Platform::PointerEventData& eventData) final;
    void OnPointerUp(const Platform::PointerEventData& eventData) final;
    void OnBeginDrag(const Platform::PointerEventData& eventData) override;
    void OnDrag(const Platform::PointerEventData& eventData) final;
    void OnEndDrag(const Platform::PointerEventData& eventData) final;

protected:
    void GainFocus(const Platform::PointerEventData& eventData);
    void LoseFocus(const Platform::PointerEventData& eventData);
    void ReportDragPosition(const Platform::PointerEventData& eventData);

    Platform::Camera* _camera = nullptr;
    bool _isFocus = false;
};

}  // namespace Zorvel::TwoDee
