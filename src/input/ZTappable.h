#pragma once

#include "engine/CallbackList.h"
#include "platform/events/PointerHandlers.h"
#include "platform/scene/Component.h"

namespace Platform {
class Camera;
}

namespace Zorvel::TwoDee {

using PointerCallbacks = Platform::CallbackList<const Platform::PointerEventData&>;

// Turns the press and the release that the event system delivers to its object into tap callbacks: the
// start of a press, then at the release whether it happened inside or outside the object, then the end.
// The release comes to the object that got the press wherever the pointer is, which is why the tappable
// tests the release point itself. It ignores all input until InitTappable.
class ZTappable : public Platform::Component,
                  public Platform::IPointerDownHandler,
                  public Platform::IPointerUpHandler {
    PLATFORM_COMPONENT(ZTappable, Platform::Component)

    bool Disabled = true;
    PointerCallbacks OnStartTap;
    PointerCallbacks OnEndOutside;
    PointerCallbacks OnEndInside;
    PointerCallbacks OnEndTap;

    virtual void InitTappable(Platform::Camera* cam);
    // Press feedback: the object's x and y scale become startTapScale at the press and endTapScale at the
    // release; the z scale is kept.
    void AddScaleListener(float startTapScale, float endTapScale = 1);

    void OnPointerDown(const Platform::PointerEventData& ed) override;
    void OnPointerUp(const Platform::PointerEventData& ed) override;

protected:
    // Decides whether the release is inside and raises OnEndInside or OnEndOutside.
    virtual void OnTap(const Platform::PointerEventData& ed) = 0;

    Platform::Camera* _camera = nullptr;
};

}  // namespace Zorvel::TwoDee
