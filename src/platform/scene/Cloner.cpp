/*
 * Clones a subtree in two passes: CopyStructure builds the objects and components and notes which
 * copy belongs to which original, then CloneTree copies the field values. The order matters
 * because a field may refer to a component created later in the walk, and the map must already
 * hold its copy.
 */
#include "platform/scene/Cloner.h"

#include <utility>
#include <vector>

#include "platform/scene/SceneObject.h"

namespace Platform {
namespace {

using Pairs = std::vector<std::pair<const Component*, Component*>>;

std::unique_ptr<SceneObject> CopyStructure(const SceneObject& source, CloneMap& map, Pairs& pairs) {
    auto copy = std::make_unique<SceneObject>(source.Name());
    copy->SetActive(source.IsActiveSelf());
    map.objects[&source] = copy.get();
    for (const auto& component : source.Components()) {
        const ComponentType& type = component->Type();
        Component* made = nullptr;
        // A new object already has a transform, which is replaced only when the source's is of
        // another type.
        if (component.get() == &source.GetTransform()) {
            auto fresh = type.create();
            made = &copy->GetTransform();
            if (fresh && fresh->TypeName() != made->TypeName()) made = &copy->UseTransformFrom(std::move(fresh));
        } else if (type.create) {
            made = &copy->AddComponent(type.create());
        } else {
            // A type without a factory is left out, and references to it keep pointing at the
            // original.
            continue;
        }
        made->enabled = component->enabled;
        map.components[component.get()] = made;
        pairs.emplace_back(component.get(), made);
    }
    for (const auto& child : source.Children()) copy->AddChild(CopyStructure(*child, map, pairs));
    return copy;
}

}  // namespace

std::unique_ptr<SceneObject> CloneTree(const SceneObject& source) {
    CloneMap map;
    Pairs pairs;
    auto root = CopyStructure(source, map, pairs);
    for (auto [from, to] : pairs)
        from->Type().fields.CopyAll(to, from, map);
    return root;
}

}  // namespace Platform
