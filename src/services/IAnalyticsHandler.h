#pragma once

#include <string_view>

namespace Kiv {

// A component that talks to one analytics service.
class IAnalyticsHandler {
public:
    virtual ~IAnalyticsHandler() = default;
    // Starts the connection to the service.
    virtual void InitAnalytics() = 0;
    virtual void SendEvent(std::string_view ev) = 0;
    virtual void SendEvent(std::string_view name, std::string_view paramName,
                           std::string_view paramValue) = 0;
};

}  // namespace Kiv
