#pragma once

#include <optional>

#include "platform/events/PointerEventData.h"
#include "platform/math/Vec.h"

namespace Platform {
class Component;
}

namespace Kiv {

// The finger that drives a paged strip or panel, and where its drag began and last was. One finger at a
// time: another is turned away while the one that holds it is down; a finger lifted where the owner
// could not hear it frees the hold for the next.
class KivScrollFinger {
public:
    // Whether the event's pointer may drive: the one that holds it, or any when none does (it then
    // holds it, from a clean state).
    bool Take(const Platform::PointerEventData& ed, const Platform::Component& owner);
    bool Owns(const Platform::PointerEventData& ed) const {
        return _pointerId && *_pointerId == ed.pointerId;
    }
    // The press is over without a drag: the finger holds nothing any more.
    void Let() { _pointerId.reset(); }

    void BeginDrag(Platform::Vec2 at);
    // From the last drag point to this one, which becomes the last.
    Platform::Vec2 Step(Platform::Vec2 at);
    // From where the drag began.
    Platform::Vec2 Travel(Platform::Vec2 at) const { return at - _initDragPos; }
    // The drag is over (or never was): both points back to (0, 0), and the finger is let go.
    void EndDrag();

    bool IsDragging() const { return _isDragging; }

    // The page a swipe of `d` along the axis leads to from `cur`, among `pages`: the next or previous
    // one past `minDelta` (the axis running the other way when `multiplier` is -1), else the same.
    static int PageAfterSwipe(int cur, int pages, float d, float minDelta, float multiplier);

private:
    Platform::Vec2 _initDragPos{};
    Platform::Vec2 _prevDragPos{};
    bool _isDragging = false;
    std::optional<int> _pointerId;
};

}  // namespace Kiv
