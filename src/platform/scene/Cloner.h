#pragma once

#include <memory>

namespace Platform {

class SceneObject;

// A detached copy of a whole subtree with the same names, active flags and configured fields. References
// to objects and components inside the subtree point into the copy; references outside it are kept.
std::unique_ptr<SceneObject> CloneTree(const SceneObject& source);

}  // namespace Platform
