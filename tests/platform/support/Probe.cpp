/*
 * Holds the one journal the probes share, and registers the platform's components and then both
 * probe types in the global registry.
 */
#include "platform/support/Probe.h"
#include "platform/app/PlatformComponents.h"

namespace TestSupport {

std::vector<std::string>& Probe::Journal() {
    static std::vector<std::string> journal;
    return journal;
}

void RegisterProbes() {
    auto& registry = Platform::ComponentRegistry::Global();
    Platform::RegisterPlatformComponents(registry);
    registry.Add<Probe>();
    registry.Add<OtherProbe>();
}

}  // namespace TestSupport
