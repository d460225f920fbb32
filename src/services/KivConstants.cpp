/*
 * Loads the store addresses from a text resource on first use and keeps them in a module of the
 * current runtime. Later calls in the same runtime get the same object back.
 */
#include "services/KivConstants.h"

#include <memory>

#include "platform/core/Log.h"
#include "platform/scene/Runtime.h"
#include "platform/storage/JsonRecords.h"

namespace Kiv {
namespace {

// Holds the addresses for the life of one runtime, that is one run of the app.
class StoreLinks : public Platform::RuntimeModule {
public:
    explicit StoreLinks(const Platform::Resources& assets) {
        auto text = assets.ReadText(KivConstants::StoreLinksResource);
        // The module is still added with empty addresses, so a missing resource is not looked up
        // again on every call.
        if (!text) return;
        std::string error;
        if (auto links = Platform::FromJsonText<KivPlatformDependentString>(*text, &error)) {
            rateUs = *links;
        } else {
            Platform::Log::Error(std::string(KivConstants::StoreLinksResource) + ": " + error);
        }
    }
    KivPlatformDependentString rateUs;
};

}  // namespace

KivPlatformDependentString& KivConstants::RateUsUrl() {
    Platform::Runtime* world = Platform::Runtime::Current();
    if (!world) {
        // The function returns a reference, so without a runtime it needs an object that outlives
        // the call.
        static KivPlatformDependentString none;
        return none;
    }
    if (auto* links = world->GetModule<StoreLinks>()) return links->rateUs;
    return world->AddModule(std::make_unique<StoreLinks>(world->Assets())).rateUs;
}

}  // namespace Kiv
