#pragma once

#include <vector>

#include "platform/scene/SceneObject.h"

namespace Kiv {

// The T components of the objects under `root` (root included) that are active as far as `root`, in
// scene order. Whether `root` itself is shown does not matter, so a widget on a hidden page still finds
// its parts when it is set up.
template <typename T>
std::vector<T*> ActiveBelow(Platform::SceneObject& root) {
    std::vector<T*> found;
    auto collect = [&found](Platform::SceneObject& o) {
        for (T* t : o.GetComponents<T>()) found.push_back(t);
        return true;
    };
    collect(root);
    for (const auto& child : root.Children()) child->Walk(collect, false);
    return found;
}

}  // namespace Kiv
