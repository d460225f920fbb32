/*
 * Answers with the system chosen at compile time unless a process-wide override is set, which wins
 * until it is cleared with nullopt.
 */
#include "platform/services/HostPlatform.h"

#if defined(__APPLE__)
#include <TargetConditionals.h>
#endif

namespace Platform {
namespace {

std::optional<HostOs>& Override() {
    static std::optional<HostOs> os;
    return os;
}

constexpr HostOs BuiltFor() {
#if defined(__ANDROID__)
    return HostOs::Android;
#elif defined(__APPLE__) && TARGET_OS_IPHONE
    return HostOs::Ios;
#else
    // A Mac lands here too, since the branch above also asks for TARGET_OS_IPHONE.
    return HostOs::Desktop;
#endif
}

}  // namespace

HostOs RunningOs() {
    return Override().value_or(BuiltFor());
}

std::string_view HostOsName(HostOs os) {
    switch (os) {
        case HostOs::Desktop:
            return "desktop";
        case HostOs::Android:
            return "android";
        case HostOs::Ios:
            return "ios";
    }
    return "desktop";
}

void OverrideRunningOs(std::optional<HostOs> os) {
    Override() = os;
}

}  // namespace Platform
