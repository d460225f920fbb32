/*
 * Changes the trigger's own entry through a reference, removing before adding; in the opposite
 * order the removal could take out the new callback.
 */
#include "engine/EventTriggerExt.h"

namespace Zorvel {

void EventTriggerExt::AddEventTriggerListener(Platform::EventTrigger& trigger,
                                              Platform::EventTriggerType eventType,
                                              const Platform::PointerCallbacks::Entry& callback) {
    auto& entry = trigger.Get(eventType);
    entry.callback.Remove(callback);
    entry.callback.Add(callback);
}

}  // namespace Zorvel
