/*
 * Collects the analytics handlers below this object, starts them, and sends named events to the
 * first one. InitSystem must run before SendEvent, or the event is logged and goes nowhere.
 */
#include "services/KivAnalyticsSystem.h"

#include "engine/Print.h"
#include "platform/scene/Runtime.h"
#include "platform/scene/SceneObject.h"

namespace Kiv {

void KivAnalyticsSystem::InitSystem() {
    _handlers = Object().GetComponentsInChildren<IAnalyticsHandler>(true);
    for (IAnalyticsHandler* handler : _handlers) handler->InitAnalytics();
    _defaultHandler = _handlers.empty() ? nullptr : _handlers.front();
}

std::string KivAnalyticsSystem::EventName(std::string_view key, std::string_view value) const {
    Platform::Runtime* world = WorldOrCurrent();
    std::string scene = world ? world->ActiveSceneName() : std::string();
    // Key "tap" and value "play" in scene "Menu" give "Menu_tap_play"; with no runtime the name is
    // "_tap_play".
    return scene + "_" + std::string(key) + "_" + std::string(value);
}

void KivAnalyticsSystem::SendEvent(std::string_view key, std::string_view value) {
    const std::string name = EventName(key, value);
    Zorvel::Print::Log([] { return std::string("cyan"); }, "Send Event to Analytics:", name);
    if (_defaultHandler) _defaultHandler->SendEvent(name);
}

}  // namespace Kiv
