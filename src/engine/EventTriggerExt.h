#pragma once

#include "platform/events/EventTrigger.h"

namespace Zorvel {

class EventTriggerExt {
public:
    // Adds callback to the trigger's entry for that event type (made when missing). A callback already
    // there is taken out first, so it is never registered twice. (Only callbacks with an identity, a
    // member function or a keyed lambda, can be recognised again.)
    static void AddEventTriggerListener(Platform::EventTrigger& trigger, Platform::EventTriggerType eventType,
                                        const Platform::PointerCallbacks::Entry& callback);
};

}  // namespace Zorvel
