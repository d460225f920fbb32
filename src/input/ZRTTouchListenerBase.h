#pragma once

#include <memory>

#include "engine/CallbackList.h"
#include "input/ZTouchSurface.h"
#include "platform/scene/Component.h"

namespace Platform {
class Camera;
class RectTransform;
}  // namespace Platform

namespace Zorvel::UI {

// A UI rectangle that listens to a touch surface and reports the touches that start inside it, and
// whether they end inside or outside it. While its object is inactive it ignores the surface altogether.
class ZRTTouchListenerBase : public Platform::Component {
    PLATFORM_COMPONENT(ZRTTouchListenerBase, Platform::Component)

    using Touch = ZTouchSurface::Touch;

    Platform::CallbackList<const Touch&> OnStartTouch;
    Platform::CallbackList<const Touch&> OnEndTouch;
    Platform::CallbackList<const Touch&> OnEndTouchInside;
    Platform::CallbackList<const Touch&> OnEndTouchOutside;

    virtual void InitTouchListener(ZTouchSurface* surface, Platform::Camera* cam);
    void OnDestroyed() override;

    bool IsFocus() const { return _isFocus; }

protected:
    bool IsInside(Platform::Vec2 screenPos) const;

    Platform::Camera* _camera = nullptr;
    ZTouchSurface* _touchSurface = nullptr;
    Platform::RectTransform* _rt = nullptr;
    Platform::RectTransform* _parent = nullptr;
    bool _isFocus = false;

private:
    void OnSurfaceStartTouch(const Touch& touch);
    void OnSurfaceEndTouch(const Touch& touch);
    void Unsubscribe();

    std::weak_ptr<const void> surfaceLifetime_;
};

}  // namespace Zorvel::UI
