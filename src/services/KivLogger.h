#pragma once

#include "engine/ISystem.h"
#include "platform/scene/Component.h"

namespace Kiv {

// An engine system that does nothing: a place in the engine's list that a build can fill with its own
// logging without changing the list.
class KivLogger : public Platform::Component, public Zorvel::Core::ISystem {
    PLATFORM_COMPONENT(KivLogger, Platform::Component)

    void InitSystem() override {}
    void StartSystem(Zorvel::Core::ZEngine&) override {}
    void UpdateSystem(float) override {}
};

}  // namespace Kiv
