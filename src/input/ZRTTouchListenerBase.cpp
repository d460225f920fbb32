/*
 * Follows one surface and narrows its touches to those that begin in this object's rectangle. The
 * start handler stores the result of the hit test in _isFocus, and the end handler reports only
 * when that flag is set. InitTouchListener must run first, as it finds the rectangle and
 * subscribes; Unsubscribe undoes it on a change of surface or on destruction.
 */
#include "input/ZRTTouchListenerBase.h"

#include "input/ScreenRect.h"
#include "platform/scene/RectTransform.h"
#include "platform/scene/SceneObject.h"

namespace Zorvel::UI {

void ZRTTouchListenerBase::InitTouchListener(ZTouchSurface* surface, Platform::Camera* cam) {
    // Initialising again moves the listener to the new surface instead of listening twice.
    Unsubscribe();
    _touchSurface = surface;
    _camera = cam;
    // Without a RectTransform the pointer is null, and IsInside then answers false for every
    // point.
    _rt = dynamic_cast<Platform::RectTransform*>(&GetTransform());
    Platform::SceneObject* parent = Object().Parent();
    _parent = parent ? dynamic_cast<Platform::RectTransform*>(&parent->GetTransform()) : nullptr;
    // A null surface leaves the listener detached, since the old subscriptions are already gone.
    if (!surface) return;
    surfaceLifetime_ = surface->Lifetime();
    surface->OnStartTouch.Add({this, &ZRTTouchListenerBase::OnSurfaceStartTouch});
    surface->OnEndTouch.Add({this, &ZRTTouchListenerBase::OnSurfaceEndTouch});
}

void ZRTTouchListenerBase::OnDestroyed() {
    Unsubscribe();
}

void ZRTTouchListenerBase::Unsubscribe() {
    // The surface may have gone first (both leave with their scene, in any order).
    if (_touchSurface && !surfaceLifetime_.expired()) {
        _touchSurface->OnStartTouch.Remove({this, &ZRTTouchListenerBase::OnSurfaceStartTouch});
        _touchSurface->OnEndTouch.Remove({this, &ZRTTouchListenerBase::OnSurfaceEndTouch});
    }
    _touchSurface = nullptr;
    surfaceLifetime_.reset();
}

bool ZRTTouchListenerBase::IsInside(Platform::Vec2 screenPos) const {
    return _rt && ScreenPointInRect(*_rt, screenPos, _camera);
}

void ZRTTouchListenerBase::OnSurfaceStartTouch(const Touch& touch) {
    if (!Object().IsActiveInHierarchy()) return;
    // Assigned on every start, so a touch that begins outside also clears focus kept from an
    // earlier one.
    _isFocus = IsInside(touch.ScreenPos());
    if (_isFocus) OnStartTouch.Raise(touch);
}

void ZRTTouchListenerBase::OnSurfaceEndTouch(const Touch& touch) {
    if (!Object().IsActiveInHierarchy()) return;
    if (_isFocus) {
        // The general end comes before the inside or outside verdict, and IsFocus is still true
        // during both.
        OnEndTouch.Raise(touch);
        if (IsInside(touch.ScreenPos())) {
            OnEndTouchInside.Raise(touch);
        } else {
            OnEndTouchOutside.Raise(touch);
        }
    }
    _isFocus = false;
}

}  // namespace Zorvel::UI
