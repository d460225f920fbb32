#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/scene/Fields.h"

namespace Platform {

class SceneObject;
class Resources;
class ComponentRegistry;

// Reads scene and prefab files (JSON with comments) into detached trees of scene objects. Everything is
// checked: a bad file yields one LoadError naming the file, the object path and the field, and no tree.
//
// A scene file is {"objects": [object, ...]}; a prefab file is one object. An object is
//   {"name": "Play", "active": true, "position": [x, y, z], "rotation": degrees, "scale": [x, y] or s,
//    "rect": {"anchorMin": .., "anchorMax": .., "anchor": .. (both), "pivot": .., "pos": .., "size": ..},
//    "prefab": "name" (start from a copy of prefabs/name.json),
//    "components": [{"type": "SpriteRenderer", "enabled": true, <field>: <value>, ...}, ...],
//    "children": [object, ...]}
class SceneReader {
public:
    explicit SceneReader(Resources& resources);
    SceneReader(Resources& resources, const ComponentRegistry& registry);

    std::optional<LoadError> ReadScene(const std::string& file, std::string_view text,
                                       std::vector<std::unique_ptr<SceneObject>>& roots);
    std::unique_ptr<SceneObject> ReadPrefab(const std::string& file, std::string_view text, LoadError& error);

private:
    Resources& resources_;
    const ComponentRegistry& registry_;
};

}  // namespace Platform
