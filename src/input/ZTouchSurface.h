#pragma once

#include <map>
#include <memory>

#include "engine/CallbackList.h"
#include "platform/events/PointerHandlers.h"
#include "platform/math/Vec.h"
#include "platform/scene/Component.h"

namespace Zorvel::UI {

// A UI area that reports, per pointer, every touch that starts on it, moves over it and ends. Moving
// touches are reported only for pointers that went down on this surface.
class ZTouchSurface : public Platform::Component,
                      public Platform::IPointerDownHandler,
                      public Platform::IPointerUpHandler,
                      public Platform::IBeginDragHandler,
                      public Platform::IDragHandler,
                      public Platform::IEndDragHandler {
    PLATFORM_COMPONENT(ZTouchSurface, Platform::Component)

    class Touch {
    public:
        explicit Touch(const Platform::PointerEventData& eventData) : pointerData_(eventData) {}
        const Platform::PointerEventData& PointerData() const { return pointerData_; }
        Platform::Vec2 ScreenPos() const { return pointerData_.position; }

    private:
        Platform::PointerEventData pointerData_;
    };

    Platform::CallbackList<const Touch&> OnStartTouch;
    Platform::CallbackList<const Touch&> OnMovingTouch;
    Platform::CallbackList<const Touch&> OnEndTouch;

    void OnPointerDown(const Platform::PointerEventData& eventData) override;
    void OnPointerUp(const Platform::PointerEventData& eventData) override;
    void OnBeginDrag(const Platform::PointerEventData& eventData) override;
    void OnDrag(const Platform::PointerEventData& eventData) override;
    void OnEndDrag(const Platform::PointerEventData& eventData) override;

    bool HasTouch(int pointerId) const { return _touches.contains(pointerId); }
    // Expires when the surface goes, so that listeners never reach a surface that has gone.
    std::weak_ptr<const void> Lifetime() const { return lifetime_; }

private:
    void Enter(const Platform::PointerEventData& eventData);
    void Moving(const Platform::PointerEventData& eventData);

    std::map<int, Touch> _touches;
    std::shared_ptr<const void> lifetime_ = std::make_shared<int>(0);
};

}  // namespace Zorvel::UI
