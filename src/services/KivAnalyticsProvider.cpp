/*
 * Looks up the runtime's analytics service at init, asks it to check its dependencies, and passes
 * events on once that check has reported Available. InitAnalytics has to come first, since both
 * SendEvent overloads use the pointer it stores.
 */
#include "services/KivAnalyticsProvider.h"

#include "platform/core/Log.h"
#include "platform/scene/Runtime.h"
#include "platform/scene/SceneObject.h"
#include "platform/services/AnalyticsService.h"

namespace Kiv {

Platform::AnalyticsService* KivAnalyticsProvider::Service() const {
    Platform::Runtime* world = WorldOrCurrent();
    return world ? &Platform::AnalyticsService::Of(*world) : nullptr;
}

void KivAnalyticsProvider::InitAnalytics() {
    _service = Service();
    if (!_service) return;
    _service->CheckAndFixDependencies([ready = _isReady](Platform::AnalyticsStatus status) {
        if (status == Platform::AnalyticsStatus::Available) {
            // The release store pairs with the acquire load in IsReady, so a thread that sees true
            // also sees what was written before it.
            ready->store(true, std::memory_order_release);
            return;
        }
        Platform::Log::Error("analytics: could not resolve all dependencies: " +
                             std::string(Platform::AnalyticsStatusName(status)));
    });
}

void KivAnalyticsProvider::SendEvent(std::string_view ev) {
    if (IsReady() && _service) _service->LogEvent(ev);
}

void KivAnalyticsProvider::SendEvent(std::string_view name, std::string_view paramName,
                                     std::string_view paramValue) {
    if (IsReady() && _service) _service->LogEvent(name, paramName, paramValue);
}

}  // namespace Kiv
