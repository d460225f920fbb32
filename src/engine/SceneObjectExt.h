#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/scene/Runtime.h"
#include "platform/scene/SceneObject.h"

namespace Zorvel {

class SceneObjectExt {
public:
    using SceneObject = Platform::SceneObject;
    // Whether to go on (or descend further).
    using Predicate = std::function<bool(SceneObject&)>;

    // Both exist and are the same scene object.
    static bool Same(const SceneObject* g, const SceneObject* other) { return g && other && g == other; }

    // A copy of go made a child of parent (a root when none), keeping its local placement, named name
    // when that is not empty (otherwise the runtime's default clone name); its T, or none.
    template <typename T>
    static T* Clone(const SceneObject& go, SceneObject* parent, const std::string& name = {});
    static SceneObject* CloneObject(const SceneObject& go, SceneObject* parent, const std::string& name = {});

    static SceneObject* CreateSceneObject(const std::string& name, SceneObject* parent);

    // Depth first over the children in order; descends into a child only when the predicate says so.
    static void IterateChildren(SceneObject& g, const Predicate& shouldRecursive);
    // The predicate on g itself (its answer ignored), then IterateChildren.
    static void IterateSelfAndChildren(SceneObject& g, const Predicate& shouldRecursive);
    static void ExecOnActive(const SceneObject& g, const std::function<void()>& callback);

    template <typename T>
    static bool HasComponent(const SceneObject& g) {
        return g.GetComponent<T>() != nullptr;
    }
    // Destroys g's T (at the end of the frame) when it has one.
    template <typename T>
    static void DestroyComponent(SceneObject& g);
    // Destroys every child, last child first (at the end of the frame).
    static void DestroyChildren(SceneObject& g);

    template <typename T>
    static std::vector<T*> GetComponentsInChildrenWithCallback(
        const SceneObject& go, bool includeInactive, const std::function<void(T&)>& eachComponent = {});
};

template <typename T>
T* SceneObjectExt::Clone(const SceneObject& go, SceneObject* parent, const std::string& name) {
    SceneObject* copy = CloneObject(go, parent, name);
    return copy ? copy->GetComponent<T>() : nullptr;
}

template <typename T>
void SceneObjectExt::DestroyComponent(SceneObject& g) {
    T* component = g.GetComponent<T>();
    if (!component) return;
    if (auto* world = g.WorldOrCurrent()) world->Destroy(component);
}

template <typename T>
std::vector<T*> SceneObjectExt::GetComponentsInChildrenWithCallback(
    const SceneObject& go, bool includeInactive, const std::function<void(T&)>& eachComponent) {
    std::vector<T*> found = go.GetComponentsInChildren<T>(includeInactive);
    if (eachComponent) {
        for (T* c : found) eachComponent(*c);
    }
    return found;
}

}  // namespace Zorvel
