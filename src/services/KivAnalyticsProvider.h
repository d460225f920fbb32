#pragma once

#include <atomic>
#include <memory>
#include <string_view>

#include "platform/scene/Component.h"
#include "services/IAnalyticsHandler.h"

namespace Platform {
class AnalyticsService;
}

namespace Kiv {

// Forwards events to the runtime's analytics service once the service has reported that it can be
// used. The report may come on another thread; it only sets an atomic flag that the main thread reads
// when it sends. Events before readiness, or after a failed check, are dropped.
class KivAnalyticsProvider : public Platform::Component, public IAnalyticsHandler {
    PLATFORM_COMPONENT(KivAnalyticsProvider, Platform::Component)

    bool IsReady() const { return _isReady->load(std::memory_order_acquire); }

    void InitAnalytics() override;
    void SendEvent(std::string_view ev) override;
    void SendEvent(std::string_view name, std::string_view paramName, std::string_view paramValue) override;

private:
    Platform::AnalyticsService* Service() const;

    // Shared with the service's completion, which may outlive this component.
    std::shared_ptr<std::atomic<bool>> _isReady = std::make_shared<std::atomic<bool>>(false);
    Platform::AnalyticsService* _service = nullptr;
};

}  // namespace Kiv
