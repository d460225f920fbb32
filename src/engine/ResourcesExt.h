#pragma once

#include <memory>
#include <string>

#include "engine/Assert.h"
#include "platform/scene/Fields.h"
#include "platform/scene/Runtime.h"

namespace Zorvel {

class ResourcesExt {
public:
    // The asset at path (a sprite, a clip ...) from the current runtime's resources, or none. With
    // assertIfNull a missing asset goes to the assertion hook.
    template <Platform::Asset TObject>
    static std::shared_ptr<TObject> LoadResource(const std::string& path, bool assertIfNull = true) {
        std::shared_ptr<TObject> loaded;
        if (auto* runtime = Platform::Runtime::Current()) {
            std::string error;
            loaded = TObject::LoadAsset(runtime->Assets(), path, error);
        }
        if (assertIfNull) Assert::Null(loaded, "Can't load Resources from path = " + path);
        return loaded;
    }
};

}  // namespace Zorvel
