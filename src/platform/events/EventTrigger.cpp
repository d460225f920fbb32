#include "platform/events/EventTrigger.h"

namespace Platform {

EventTrigger::Entry* EventTrigger::Find(EventTriggerType type) {
    for (Entry& entry : triggers)
        if (entry.eventID == type) return &entry;
    return nullptr;
}

EventTrigger::Entry& EventTrigger::Get(EventTriggerType type) {
    if (Entry* entry = Find(type)) return *entry;
    triggers.push_back(Entry{type, {}});
    return triggers.back();
}

void EventTrigger::Raise(EventTriggerType type, const PointerEventData& e) {
    // A callback may add entries; iterate by index over the entries present when the event came.
    std::size_t count = triggers.size();
    for (std::size_t i = 0; i < count && i < triggers.size(); ++i) {
        if (triggers[i].eventID != type) continue;
        PointerCallbacks callbacks = triggers[i].callback;
        callbacks.Raise(e);
    }
}

}  // namespace Platform
