/*
 * Copies, creates, walks and destroys scene objects. Work that changes the scene goes to a runtime
 * found through the parent or the object itself, and the creating calls return none when there is
 * no runtime. The walks share one predicate, which is both the visitor and the gate for going
 * deeper.
 */
#include "engine/SceneObjectExt.h"

namespace Zorvel {

Platform::SceneObject* SceneObjectExt::CloneObject(const SceneObject& go, SceneObject* parent,
                                                   const std::string& name) {
    // The parent is asked first, so the copy is made by its new parent's runtime rather than go's.
    Platform::Runtime* world = (parent ? parent : &go)->WorldOrCurrent();
    if (!world) return nullptr;
    SceneObject* copy = world->CloneUnder(go, parent, false);
    if (copy && !name.empty()) copy->SetName(name);
    return copy;
}

Platform::SceneObject* SceneObjectExt::CreateSceneObject(const std::string& name, SceneObject* parent) {
    Platform::Runtime* world = parent ? parent->WorldOrCurrent() : Platform::Runtime::Current();
    return world ? &world->CreateObject(name, parent) : nullptr;
}

void SceneObjectExt::IterateChildren(SceneObject& g, const Predicate& shouldRecursive) {
    if (!shouldRecursive) return;
    // By index: the predicate may add children, which are then visited too.
    for (std::size_t i = 0; i < g.ChildCount(); ++i) {
        SceneObject* child = g.Child(i);
        // A false answer skips this child's subtree only; its siblings are still visited.
        if (shouldRecursive(*child)) IterateChildren(*child, shouldRecursive);
    }
}

void SceneObjectExt::IterateSelfAndChildren(SceneObject& g, const Predicate& shouldRecursive) {
    if (!shouldRecursive) return;
    shouldRecursive(g);
    IterateChildren(g, shouldRecursive);
}

void SceneObjectExt::ExecOnActive(const SceneObject& g, const std::function<void()>& callback) {
    if (callback && g.IsActiveInHierarchy()) callback();
}

void SceneObjectExt::DestroyChildren(SceneObject& g) {
    Platform::Runtime* world = g.WorldOrCurrent();
    if (!world) return;
    // Counting down keeps the remaining indexes valid even if a child leaves the list.
    for (std::size_t i = g.ChildCount(); i-- > 0;) world->Destroy(g.Child(i));
}

}  // namespace Zorvel
