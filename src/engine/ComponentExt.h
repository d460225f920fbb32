#pragma once

#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "engine/SceneObjectExt.h"
#include "platform/math/Vec.h"
#include "platform/scene/Component.h"
#include "platform/scene/SceneObject.h"

namespace Zorvel {

class ComponentExt {
public:
    using Component = Platform::Component;
    using SceneObject = Platform::SceneObject;

    static Platform::Vec3 WorldPos(const Component& c) { return c.GetTransform().Position(); }
    static Platform::Vec3 LocalPos(const Component& c) { return c.GetTransform().LocalPosition(); }

    static void SetVisible(Component& c, bool flag) { c.Object().SetActive(flag); }
    template <typename T>
    static T& SetVisible(T& c, bool flag) {
        c.Object().SetActive(flag);
        return c;
    }

    // Both exist and belong to the same scene object.
    static bool Same(const Component* c, const Component* other) {
        return c && other && &c->Object() == &other->Object();
    }

    // The T of a copy of c's object under parent, placed and named as SceneObjectExt::Clone does.
    template <typename T>
    static T* Clone(const Component& c, SceneObject* parent, const std::string& name = {}) {
        return SceneObjectExt::Clone<T>(c.Object(), parent, name);
    }

    // count times: a copy of l[0] under l[0]'s parent, appended to l and handed to onClone.
    template <typename T>
    static void CloneToParent(std::vector<T*>& l, int count, const std::function<void(T*)>& onClone = {});

    // A new empty scene object named objName under parent, with a new T.
    template <typename T>
    static T* CreateComponent(SceneObject* parent, const std::string& objName);

    // A copy of the prefab at resourcePath ("prefabs/Loader" or "Loader") placed and named as for Clone.
    template <typename T>
    static T* CreateFromResource(const std::string& resourcePath, SceneObject* parent,
                                 const std::string& name = {});
    static SceneObject* CloneResource(const std::string& resourcePath, SceneObject* parent,
                                      const std::string& name);

    // Destroys the component (at the end of the frame) and adds a new T to its object.
    template <typename T>
    static T& ReplaceWith(Component& component);

    // The T components in obj's descendants, leaving out obj's own.
    template <typename T>
    static std::vector<T*> GetComponentsWithoutSelf(const SceneObject& obj, bool includeInactive);

    template <typename T>
    static void AddComponentsInChildren(std::vector<T*>& list, const SceneObject& parent,
                                        const std::function<void(T*)>& onEachComponent,
                                        bool includeInactive = true);

    // The item whose world position is nearest to pos in x and y; the earliest on a tie; none when empty.
    template <typename T>
    static T* GetNearestDistance(const std::vector<T*>& list, Platform::Vec2 pos);

    // Calls shouldRecursive on t's parent, its parent and so on, until it answers false or the root is
    // passed.
    static void IterateParent(const Platform::Transform& t,
                              const std::function<bool(Platform::Transform&)>& shouldRecursive);
};

template <typename T>
void ComponentExt::CloneToParent(std::vector<T*>& l, int count, const std::function<void(T*)>& onClone) {
    if (l.empty() || !l.front()) return;
    const SceneObject& source = l.front()->Object();
    for (int i = 0; i < count; ++i) {
        T* clone = SceneObjectExt::Clone<T>(source, source.Parent());
        if (!clone) return;
        l.push_back(clone);
        if (onClone) onClone(clone);
    }
}

template <typename T>
T* ComponentExt::CreateComponent(SceneObject* parent, const std::string& objName) {
    SceneObject* object = SceneObjectExt::CreateSceneObject(objName, parent);
    return object ? &object->AddComponent<T>() : nullptr;
}

template <typename T>
T* ComponentExt::CreateFromResource(const std::string& resourcePath, SceneObject* parent,
                                    const std::string& name) {
    SceneObject* object = CloneResource(resourcePath, parent, name);
    return object ? object->GetComponent<T>() : nullptr;
}

template <typename T>
T& ComponentExt::ReplaceWith(Component& component) {
    SceneObject& object = component.Object();
    if (auto* world = object.WorldOrCurrent()) world->Destroy(&component);
    return object.AddComponent<T>();
}

template <typename T>
std::vector<T*> ComponentExt::GetComponentsWithoutSelf(const SceneObject& obj, bool includeInactive) {
    std::vector<T*> found;
    for (const auto& child : obj.Children()) {
        auto below = child->GetComponentsInChildren<T>(includeInactive);
        found.insert(found.end(), below.begin(), below.end());
    }
    return found;
}

template <typename T>
void ComponentExt::AddComponentsInChildren(std::vector<T*>& list, const SceneObject& parent,
                                           const std::function<void(T*)>& onEachComponent,
                                           bool includeInactive) {
    for (T* c : parent.GetComponentsInChildren<T>(includeInactive)) {
        if (onEachComponent) onEachComponent(c);
        list.push_back(c);
    }
}

template <typename T>
T* ComponentExt::GetNearestDistance(const std::vector<T*>& list, Platform::Vec2 pos) {
    T* nearest = nullptr;
    float best = std::numeric_limits<float>::infinity();
    for (T* item : list) {
        if (!item) continue;
        float d = Platform::Vec2::Distance(WorldPos(*item).XY(), pos);
        if (d < best) {
            best = d;
            nearest = item;
        }
    }
    return nearest;
}

}  // namespace Zorvel
