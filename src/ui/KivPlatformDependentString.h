#pragma once

#include <memory>
#include <string>

#include "platform/scene/Fields.h"
#include "ui/KivPlatformChecker.h"

namespace Kiv {

// One of three values by the platform the app runs on: iOS, or an Android build for Google Play or
// for Amazon. Configurable in scenes as {"ios": .., "google": .., "amazon": ..}.
class KivPlatformDependentString {
public:
    std::string ios;
    std::string google;
    std::string amazon;

    KivPlatformDependentString() = default;
    KivPlatformDependentString(std::string iosValue, std::string googleValue, std::string amazonValue)
        : ios(std::move(iosValue)), google(std::move(googleValue)), amazon(std::move(amazonValue)) {}
    KivPlatformDependentString(const KivPlatformDependentString& other)
        : ios(other.ios), google(other.google), amazon(other.amazon) {}
    KivPlatformDependentString& operator=(const KivPlatformDependentString& other) {
        ios = other.ios;
        google = other.google;
        amazon = other.amazon;
        _platformChecker.reset();
        return *this;
    }

    static void Fields(Platform::FieldList<KivPlatformDependentString>& f) {
        f.Add("ios", &KivPlatformDependentString::ios);
        f.Add("google", &KivPlatformDependentString::google);
        f.Add("amazon", &KivPlatformDependentString::amazon);
    }

    // The checker is asked on the first call and kept.
    const std::string& Get();

private:
    std::unique_ptr<KivPlatformChecker> _platformChecker;
};

}  // namespace Kiv
