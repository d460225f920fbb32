/*
 * Records touches by pointer id and passes pointer events on as touch callbacks, with movement let
 * through only for a recorded id.
 */
#include "input/ZTouchSurface.h"

namespace Zorvel::UI {

void ZTouchSurface::Enter(const Platform::PointerEventData& eventData) {
    // A pointer id seen before gets its entry replaced, so there is at most one touch per id.
    _touches.insert_or_assign(eventData.pointerId, Touch(eventData));
}

void ZTouchSurface::OnPointerDown(const Platform::PointerEventData& eventData) {
    Enter(eventData);
    // The entry is stored first, so HasTouch is already true for the listeners.
    OnStartTouch.Raise(Touch(eventData));
}

void ZTouchSurface::OnPointerUp(const Platform::PointerEventData& eventData) {
    Enter(eventData);
    OnEndTouch.Raise(Touch(eventData));
}

void ZTouchSurface::Moving(const Platform::PointerEventData& eventData) {
    if (_touches.contains(eventData.pointerId)) OnMovingTouch.Raise(Touch(eventData));
}

void ZTouchSurface::OnBeginDrag(const Platform::PointerEventData& eventData) {
    Moving(eventData);
}
void ZTouchSurface::OnDrag(const Platform::PointerEventData& eventData) {
    Moving(eventData);
}
void ZTouchSurface::OnEndDrag(const Platform::PointerEventData& eventData) {
    _touches.erase(eventData.pointerId);
}

}  // namespace Zorvel::UI
