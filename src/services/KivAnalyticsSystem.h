#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/Assert.h"
#include "engine/ISystem.h"
#include "platform/scene/Component.h"
#include "services/IAnalyticsHandler.h"

namespace Kiv {

// Reports what the player taps. Each call becomes one event named after the scene active at the time:
// scene + "_" + key + "_" + value. Only the first handler under the system receives the events, though
// every handler is initialised.
class KivAnalyticsSystem : public Platform::Component, public Zorvel::Core::ISystem {
    PLATFORM_COMPONENT(KivAnalyticsSystem, Platform::Component)

    static constexpr std::string_view TapEv = "tap";
    static constexpr std::string_view RateUsEv = "rate_us";

    void InitSystem() override;
    void StartSystem(Zorvel::Core::ZEngine&) override {}
    void UpdateSystem(float) override {}

    void SendEvent(std::string_view key, std::string_view value);
    void SendTapEvent(std::string_view value) { SendEvent(TapEv, value); }

    IAnalyticsHandler* GetFirst() const { return _defaultHandler; }

    template <typename T>
    T* GetHandler(bool assertIfNull = true) const {
        for (IAnalyticsHandler* handler : _handlers)
            if (auto* found = dynamic_cast<T*>(handler)) return found;
        if (assertIfNull) Zorvel::Assert::Null(static_cast<T*>(nullptr), "no such analytics handler");
        return nullptr;
    }

    // The name an event would get now.
    std::string EventName(std::string_view key, std::string_view value) const;

private:
    std::vector<IAnalyticsHandler*> _handlers;
    IAnalyticsHandler* _defaultHandler = nullptr;
};

}  // namespace Kiv
