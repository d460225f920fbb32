/*
 * Fixes platform and store at construction; the store flag is left false on iOS, where IsAmazon()
 * is therefore true too, so IsIos() has to be tested first.
 */
#include "ui/KivPlatformChecker.h"

#include "platform/scene/Runtime.h"
#include "platform/services/HostPlatform.h"

namespace Kiv {

KivPlatformChecker::KivPlatformChecker() : _isIos(Platform::RunningOs() == Platform::HostOs::Ios) {
    if (_isIos) return;
    Platform::Runtime* world = Platform::Runtime::Current();
    if (!world) return;
    if (auto billingMode = world->Assets().ReadText("BillingMode"))
        _isGoogle = billingMode->find("GooglePlay") != std::string::npos;
}

}  // namespace Kiv
