#pragma once

#include <concepts>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "platform/resources/Resources.h"
#include "platform/scene/Fields.h"
#include "platform/scene/Runtime.h"
#include "platform/scene/SceneObject.h"

namespace Zorvel {

// Loaded resources by path, kept for as long as the cache lives. Sprites, clips and other assets are
// loaded by resource path; scene objects are prefabs by name. A resource that is missing is looked for
// again on every call.
template <typename TObject>
class ZResourcesCache {
public:
    // Loads from the given resources, or from those of the running runtime.
    explicit ZResourcesCache(Platform::Resources* resources = nullptr) : _assets(resources) {}

    std::shared_ptr<TObject> Load(const std::string& path) {
        if (auto it = _resources.find(path); it != _resources.end()) return it->second;
        Platform::Resources* assets = Assets();
        if (!assets) return nullptr;
        std::string error;
        std::shared_ptr<TObject> loaded;
        if constexpr (std::same_as<TObject, Platform::SceneObject>) {
            loaded = assets->Prefab(path, error);
        } else {
            static_assert(Platform::Asset<TObject>, "a cached resource is an asset or a prefab");
            loaded = TObject::LoadAsset(*assets, path, error);
        }
        if (loaded) _resources.emplace(path, loaded);
        return loaded;
    }

    // Joins the parts with "/" and loads that path.
    template <typename... Parts>
    std::shared_ptr<TObject> CombinePathAndLoad(const Parts&... path) {
        std::string joined;
        auto join = [&joined](std::string_view part) {
            if (!joined.empty()) joined += '/';
            joined += part;
        };
        (join(path), ...);
        return Load(joined);
    }

private:
    Platform::Resources* Assets() const {
        if (_assets) return _assets;
        Platform::Runtime* runtime = Platform::Runtime::Current();
        return runtime ? &runtime->Assets() : nullptr;
    }

    std::map<std::string, std::shared_ptr<TObject>> _resources;
    Platform::Resources* _assets;
};

}  // namespace Zorvel
