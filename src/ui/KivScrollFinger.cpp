/*
 * Keeps a drag tied to one pointer: Take claims the pointer, BeginDrag sets both points, Step
 * moves the last one on, and EndDrag clears everything for the next claim.
 */
#include "ui/KivScrollFinger.h"

#include <algorithm>
#include <cmath>

#include "platform/events/EventSystem.h"
#include "platform/scene/Component.h"
#include "platform/scene/Runtime.h"

namespace Kiv {

bool KivScrollFinger::Take(const Platform::PointerEventData& ed, const Platform::Component& owner) {
    if (Owns(ed)) return true;
    const Platform::Runtime* world = owner.WorldOrCurrent();
    const Platform::EventSystem* events = world ? Platform::EventSystem::Of(*world) : nullptr;
    if (_pointerId && events && events->IsPointerDown(*_pointerId)) return false;
    // Clears what a holder that is no longer down left behind.
    EndDrag();
    _pointerId = ed.pointerId;
    return true;
}

void KivScrollFinger::BeginDrag(Platform::Vec2 at) {
    _isDragging = true;
    _initDragPos = _prevDragPos = at;
}

Platform::Vec2 KivScrollFinger::Step(Platform::Vec2 at) {
    const Platform::Vec2 step = at - _prevDragPos;
    _prevDragPos = at;
    return step;
}

void KivScrollFinger::EndDrag() {
    _initDragPos = {};
    _prevDragPos = {};
    _isDragging = false;
    _pointerId.reset();
}

int KivScrollFinger::PageAfterSwipe(int cur, int pages, float d, float minDelta, float multiplier) {
    if (std::abs(d) <= minDelta) return cur;
    // A negative d goes forward: cur 2 of 5 pages, d -80, minDelta 50 and multiplier 1 give page
    // 3; from page 4 the clamp keeps it at 4.
    const int step = (d > 0 ? -1 : 1) * static_cast<int>(multiplier);
    return std::clamp(cur + step, 0, std::max(0, pages - 1));
}

}  // namespace Kiv
