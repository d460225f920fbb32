/*
 * Keeps the ownership tree of a scene consistent while objects are moved, searched and given
 * components. A parent owns its children through unique pointers and a root is owned by its
 * runtime, so a move hands that one pointer from list to list. Below the root only the parent
 * links matter: the world is found by climbing to the top. Components are owned the same way, with
 * the transform in the first slot from construction on.
 */
#include "platform/scene/SceneObject.h"

#include <algorithm>

#include "platform/scene/Runtime.h"

namespace Platform {

SceneObject::SceneObject(std::string name) : name_(std::move(name)) {
    auto transform = std::make_unique<Transform>();
    transform->object_ = this;
    // Taken before the move below, which leaves the unique pointer empty.
    transform_ = transform.get();
    components_.push_back(std::move(transform));
}

SceneObject::~SceneObject() = default;

bool SceneObject::IsActiveInHierarchy() const {
    for (const SceneObject* o = this; o; o = o->parent_)
        if (!o->active_) return false;
    return true;
}

SceneObject* SceneObject::Root() {
    SceneObject* o = this;
    while (o->parent_) o = o->parent_;
    return o;
}

// AddChild clears world_ on what it attaches, so reading the object's own pointer would give null
// for a child inside a running world.
Runtime* SceneObject::World() const {
    const SceneObject* o = this;
    while (o->parent_) o = o->parent_;
    return o->world_;
}

Runtime* SceneObject::WorldOrCurrent() const {
    if (Runtime* world = World()) return world;
    return Runtime::Current();
}

int SceneObject::SiblingIndex() const {
    if (parent_) {
        const auto& siblings = parent_->children_;
        for (std::size_t i = 0; i < siblings.size(); ++i)
            if (siblings[i].get() == this) return static_cast<int>(i);
        return 0;
    }
    return world_ ? world_->RootIndex(this) : 0;
}

// The index counts positions after this object has been taken out. With children A, B, C, moving A
// to 1 leaves B, C and inserts at 1, giving B, A, C. A negative index means first, one past the
// end means last.
void SceneObject::SetSiblingIndex(int index) {
    if (!parent_) {
        if (world_) world_->SetRootIndex(this, index);
        return;
    }
    auto& siblings = parent_->children_;
    auto it =
        std::find_if(siblings.begin(), siblings.end(), [this](const auto& c) { return c.get() == this; });
    auto self = std::move(*it);
    siblings.erase(it);
    auto clamped = std::clamp<long>(index, 0, static_cast<long>(siblings.size()));
    siblings.insert(siblings.begin() + clamped, std::move(self));
}

SceneObject& SceneObject::AddChild(std::unique_ptr<SceneObject> child) {
    child->parent_ = this;
    child->world_ = nullptr;
    children_.push_back(std::move(child));
    return *children_.back();
}

// Gives ownership to the caller, or null when the object is not a direct child. The result has no
// world until it is adopted again.
std::unique_ptr<SceneObject> SceneObject::DetachChild(SceneObject* child) {
    auto it =
        std::find_if(children_.begin(), children_.end(), [child](const auto& c) { return c.get() == child; });
    if (it == children_.end()) return nullptr;
    auto owned = std::move(*it);
    children_.erase(it);
    owned->parent_ = nullptr;
    return owned;
}

void SceneObject::SetParent(SceneObject* parent, bool keepWorldPose) {
    if (parent == parent_) return;
    for (SceneObject* p = parent; p; p = p->parent_)
        if (p == this) return;  // never under our own descendant
    Transform& t = GetTransform();
    // The world pose depends on the present ancestors, so it is read before the object is
    // detached.
    Vec3 worldPos = t.Position();
    float worldRot = t.Rotation();
    Vec3 worldScale = t.LossyScale();

    // Also read before detaching, since an object cut from its parent can no longer reach its
    // world.
    Runtime* world = World();
    std::unique_ptr<SceneObject> self;
    if (parent_) {
        self = parent_->DetachChild(this);
    } else if (world) {
        self = world->DetachRoot(this);
    }
    if (!self) return;  // a detached root cannot be moved by itself: nothing owns it here

    if (parent) {
        parent->AddChild(std::move(self));
    } else if (Runtime* target = world ? world : nullptr) {
        target->AdoptRoot(std::move(self));
    }
    if (keepWorldPose) {
        t.SetPosition(worldPos);
        t.SetRotation(worldRot);
        Vec3 parentScale = parent ? parent->GetTransform().LossyScale() : Vec3{1, 1, 1};
        // The local scale is the world scale divided by the new parent's: 2 under a parent of 4
        // becomes 0.5. An axis on which the parent has scale 0 takes the world value undivided.
        auto safeDiv = [](float a, float b) { return b != 0 ? a / b : a; };
        t.SetLocalScale({safeDiv(worldScale.x, parentScale.x), safeDiv(worldScale.y, parentScale.y),
                         safeDiv(worldScale.z, parentScale.z)});
    }
}

// An empty path gives this object, and ".." above a root gives null. Among children of the same
// name the first is taken without trying the others: "A/B" fails when only the second A has a B.
SceneObject* SceneObject::Find(std::string_view path) {
    SceneObject* current = this;
    while (!path.empty() && current) {
        auto slash = path.find('/');
        std::string_view part = path.substr(0, slash);
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
        if (part.empty() || part == ".") continue;
        if (part == "..") {
            current = current->parent_;
            continue;
        }
        SceneObject* next = nullptr;
        for (const auto& child : current->children_) {
            if (child->name_ == part) {
                next = child.get();
                break;
            }
        }
        current = next;
    }
    return current;
}

std::string SceneObject::Path() const {
    std::string path;
    for (const SceneObject* o = this; o; o = o->parent_) path = "/" + o->name_ + path;
    return path;
}

// A component that is not a transform is dropped and the present one stays. Otherwise the old
// transform is destroyed, so references to it become invalid, and its values are not carried over
// as UseTransform does.
Transform& SceneObject::UseTransformFrom(std::unique_ptr<Component> transform) {
    auto* t = dynamic_cast<Transform*>(transform.get());
    if (!t) return *transform_;
    transform->object_ = this;
    components_.front() = std::move(transform);
    transform_ = t;
    return *t;
}

Component& SceneObject::AddComponent(std::unique_ptr<Component> component) {
    component->object_ = this;
    Component& ref = *component;
    components_.push_back(std::move(component));
    // Comes last, so that the component already has its object and its place in the list when it
    // is notified. Without a world no notification is sent.
    if (Runtime* world = World()) world->NotifyCreated(ref);
    return ref;
}

// The transform is refused, because transform_ and the first slot must stay valid for the object's
// whole life.
std::unique_ptr<Component> SceneObject::RemoveComponent(Component* component) {
    if (component == transform_) return nullptr;
    auto it = std::find_if(components_.begin(), components_.end(),
                           [component](const auto& c) { return c.get() == component; });
    if (it == components_.end()) return nullptr;
    auto owned = std::move(*it);
    components_.erase(it);
    return owned;
}

Transform& Component::GetTransform() const {
    return object_->GetTransform();
}

Runtime* Component::WorldOrCurrent() const {
    return object_ ? object_->WorldOrCurrent() : Runtime::Current();
}

bool Component::IsActiveAndEnabled() const {
    return enabled && object_ && object_->IsActiveInHierarchy();
}

const std::vector<std::unique_ptr<Component>>& ComponentsOf(const SceneObject& object) {
    return object.Components();
}

std::string ObjectPath(const SceneObject* object) {
    return object ? object->Path() : std::string();
}

// Joins the object's path and the type name with a colon, as in "/A/B:" followed by the type.
std::string ComponentPath(const Component* component) {
    if (!component) return {};
    return component->Object().Path() + ":" + std::string(component->TypeName());
}

}  // namespace Platform
