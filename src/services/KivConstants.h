#pragma once

#include <string_view>

#include "ui/KivPlatformDependentString.h"

namespace Kiv {

// Fixed values of the shared layer.
class KivConstants {
public:
    // Text resource with the app's store page addresses: {"ios": .., "google": .., "amazon": ..}.
    static constexpr std::string_view StoreLinksResource = "StoreLinks";

    // The app's store page on each platform, read once per run of the app from StoreLinksResource.
    // A missing or unreadable resource leaves the addresses empty, and nothing is opened.
    static KivPlatformDependentString& RateUsUrl();
};

}  // namespace Kiv
