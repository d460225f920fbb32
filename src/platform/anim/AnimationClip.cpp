/*
 * Inserts an event by binary search on its time; events with equal times keep the order in which
 * they were added.
 */
#include "platform/anim/AnimationClip.h"

#include <algorithm>

namespace Platform {

void AnimationClip::AddEvent(AnimationEvent event) {
    auto at = std::upper_bound(events_.begin(), events_.end(), event.time,
                               [](float t, const AnimationEvent& e) { return t < e.time; });
    events_.insert(at, std::move(event));
}

}  // namespace Platform
