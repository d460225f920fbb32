/*
 * Funnels five pointer events into one focus period with position reports. A press or the start of
 * a drag can open the period and a release or the end of the drag can close it, so _isFocus drops
 * the second opener or closer.
 */
#include "input/ZDraggable.h"

#include "platform/render/Camera.h"

namespace Zorvel::TwoDee {

ZDraggable& ZDraggable::InitDraggable(Platform::Camera* camera) {
    _camera = camera;
    return *this;
}

void ZDraggable::OnPointerDown(const Platform::PointerEventData& eventData) {
    if (Disabled) return;
    GainFocus(eventData);
}

void ZDraggable::OnPointerUp(const Platform::PointerEventData& eventData) {
    if (Disabled) return;
    LoseFocus(eventData);
}

void ZDraggable::OnBeginDrag(const Platform::PointerEventData& eventData) {
    if (Disabled) return;
    GainFocus(eventData);
    ReportDragPosition(eventData);
}

void ZDraggable::OnDrag(const Platform::PointerEventData& eventData) {
    if (Disabled) return;
    ReportDragPosition(eventData);
}

void ZDraggable::OnEndDrag(const Platform::PointerEventData& eventData) {
    if (Disabled) return;
    ReportDragPosition(eventData);
    LoseFocus(eventData);
}

void ZDraggable::GainFocus(const Platform::PointerEventData& eventData) {
    if (_isFocus) return;
    // The flag changes before the callbacks run, so a listener that asks IsFocus sees the new
    // state.
    _isFocus = true;
    OnDragStart.Raise(eventData);
}

void ZDraggable::LoseFocus(const Platform::PointerEventData& eventData) {
    if (!_isFocus) return;
    _isFocus = false;
    OnDragEnd.Raise(eventData);
}

void ZDraggable::ReportDragPosition(const Platform::PointerEventData& eventData) {
    // The camera from InitDraggable comes first, then the main camera of the moment; with neither,
    // no position is raised, though focus still changes.
    const Platform::Camera* camera = _camera ? _camera : Platform::Camera::Main();
    if (!camera) return;
    Platform::Vec2 world = camera->ScreenToWorldPoint({eventData.position, 0}).XY();
    OnDragging.Raise(world + offset);
}

}  // namespace Zorvel::TwoDee
