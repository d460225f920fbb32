#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "platform/scene/Component.h"
#include "platform/scene/Transform.h"

namespace Platform {

class Runtime;

// A node of a scene: a name, an active flag, a transform, an ordered list of components and the
// children it owns. An object is active in the hierarchy only when it and all its ancestors are active.
class SceneObject {
public:
    explicit SceneObject(std::string name = "Object");
    ~SceneObject();
    SceneObject(const SceneObject&) = delete;
    SceneObject& operator=(const SceneObject&) = delete;

    const std::string& Name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }

    bool IsActiveSelf() const { return active_; }
    bool IsActiveInHierarchy() const;
    void SetActive(bool active) { active_ = active; }

    Transform& GetTransform() const { return *transform_; }
    // Replaces the plain transform by a RectTransform (or back), keeping position, rotation and scale.
    template <typename T>
    requires std::derived_from<T, Transform> T& UseTransform();

    // Installs a transform made elsewhere (the cloner makes them by type).
    Transform& UseTransformFrom(std::unique_ptr<Component> transform);

    SceneObject* Parent() const { return parent_; }
    SceneObject* Root();
    std::size_t ChildCount() const { return children_.size(); }
    SceneObject* Child(std::size_t i) const { return i < children_.size() ? children_[i].get() : nullptr; }
    const std::vector<std::unique_ptr<SceneObject>>& Children() const { return children_; }
    int SiblingIndex() const;
    void SetSiblingIndex(int index);

    // Moves this object under another parent (or to the roots of its world when parent is null).
    void SetParent(SceneObject* parent, bool keepWorldPose = true);
    // Takes ownership of a detached object as the last child.
    SceneObject& AddChild(std::unique_ptr<SceneObject> child);
    std::unique_ptr<SceneObject> DetachChild(SceneObject* child);

    // "A/B" below this object; "." is this object and ".." its parent.
    SceneObject* Find(std::string_view relativePath);
    std::string Path() const;

    const std::vector<std::unique_ptr<Component>>& Components() const { return components_; }
    Component& AddComponent(std::unique_ptr<Component> component);
    template <typename T>
    T& AddComponent() {
        return static_cast<T&>(AddComponent(std::make_unique<T>()));
    }
    // Removes a component at once (the runtime's Destroy defers this to the end of the frame).
    std::unique_ptr<Component> RemoveComponent(Component* component);

    template <typename T>
    T* GetComponent() const;
    template <typename T>
    std::vector<T*> GetComponents() const;
    // Depth first, this object first, parent before children, children in sibling order.
    template <typename T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <typename T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
    template <typename T>
    T* GetComponentInParent() const;

    // The runtime whose world holds this object; none for templates and prefabs.
    Runtime* World() const;
    // The object's own runtime, else the current one: templates, prefabs and objects made by hand in a
    // test still reach the running game's services.
    Runtime* WorldOrCurrent() const;
    bool IsDestroyPending() const { return destroyPending_; }

    // Visits this object and its descendants depth first; the visitor returns false to skip a subtree.
    template <typename F>
    void Walk(F&& visit, bool includeInactive = true);

private:
    friend class Runtime;
    template <typename T>
    void CollectInChildren(std::vector<T*>& out, bool includeInactive, bool firstOnly) const;

    std::string name_;
    bool active_ = true;
    bool destroyPending_ = false;
    SceneObject* parent_ = nullptr;
    Runtime* world_ = nullptr;  // set on roots only
    Transform* transform_ = nullptr;
    std::vector<std::unique_ptr<Component>> components_;  // the transform is always the first
    std::vector<std::unique_ptr<SceneObject>> children_;
};

template <typename T>
requires std::derived_from<T, Transform> T& SceneObject::UseTransform() {
    if (auto* existing = dynamic_cast<T*>(transform_)) return *existing;
    auto next = std::make_unique<T>();
    next->object_ = this;
    next->SetLocalPosition(transform_->LocalPosition());
    next->SetLocalRotation(transform_->LocalRotation());
    next->SetLocalScale(transform_->LocalScale());
    T& ref = *next;
    components_.front() = std::move(next);
    transform_ = &ref;
    return ref;
}

template <typename T>
T* SceneObject::GetComponent() const {
    for (const auto& c : components_)
        if (auto* t = dynamic_cast<T*>(c.get())) return t;
    return nullptr;
}

template <typename T>
std::vector<T*> SceneObject::GetComponents() const {
    std::vector<T*> out;
    for (const auto& c : components_)
        if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
    return out;
}

template <typename T>
void SceneObject::CollectInChildren(std::vector<T*>& out, bool includeInactive, bool firstOnly) const {
    for (const auto& c : components_) {
        if (auto* t = dynamic_cast<T*>(c.get())) {
            out.push_back(t);
            if (firstOnly) return;
        }
    }
    for (const auto& child : children_) {
        if (!includeInactive && !child->active_) continue;
        child->CollectInChildren(out, includeInactive, firstOnly);
        if (firstOnly && !out.empty()) return;
    }
}

template <typename T>
T* SceneObject::GetComponentInChildren(bool includeInactive) const {
    if (!includeInactive && !IsActiveInHierarchy()) return nullptr;
    std::vector<T*> out;
    CollectInChildren(out, includeInactive, true);
    return out.empty() ? nullptr : out.front();
}

template <typename T>
std::vector<T*> SceneObject::GetComponentsInChildren(bool includeInactive) const {
    std::vector<T*> out;
    if (!includeInactive && !IsActiveInHierarchy()) return out;
    CollectInChildren(out, includeInactive, false);
    return out;
}

template <typename T>
T* SceneObject::GetComponentInParent() const {
    for (const SceneObject* o = this; o; o = o->parent_)
        if (auto* t = o->GetComponent<T>()) return t;
    return nullptr;
}

template <typename F>
void SceneObject::Walk(F&& visit, bool includeInactive) {
    if (!includeInactive && !active_) return;
    if (!visit(*this)) return;
    for (std::size_t i = 0; i < children_.size(); ++i) children_[i]->Walk(visit, includeInactive);
}

}  // namespace Platform
