/*
 * Clones prefabs by path and walks up a transform's ancestors; a lacking runtime or prefab gives a
 * null result, and the error text is dropped.
 */
#include "engine/ComponentExt.h"

namespace Zorvel {

Platform::SceneObject* ComponentExt::CloneResource(const std::string& resourcePath, SceneObject* parent,
                                                   const std::string& name) {
    Platform::Runtime* world = parent ? parent->WorldOrCurrent() : Platform::Runtime::Current();
    if (!world) return nullptr;
    // Cuts the 8 characters of the folder, so "prefabs/Loader" and "Loader" ask for the same
    // prefab.
    std::string prefab = resourcePath.starts_with("prefabs/") ? resourcePath.substr(8) : resourcePath;
    std::string error;
    auto templateObject = world->Assets().Prefab(prefab, error);
    if (!templateObject) return nullptr;
    SceneObject* copy = world->CloneUnder(*templateObject, parent, false);
    if (copy && !name.empty()) copy->SetName(name);
    return copy;
}

void ComponentExt::IterateParent(const Platform::Transform& t,
                                 const std::function<bool(Platform::Transform&)>& shouldRecursive) {
    if (!shouldRecursive) return;
    // The next parent is read after the callback returns, so a callback must not destroy the
    // transform it is given.
    for (Platform::Transform* p = t.Parent(); p; p = p->Parent()) {
        if (!shouldRecursive(*p)) return;
    }
}

}  // namespace Zorvel
