/*
 * Combines the settings of the enabled canvas groups from an object up through its parents. The
 * three queries share one walk, ForEachGroup: alphas multiply, while a single false flag makes the
 * whole answer false. With no groups the answers are 1 and true.
 */
#include "platform/ui/CanvasGroup.h"

#include <algorithm>

#include "platform/scene/SceneObject.h"

namespace Platform {
namespace {

// Calls visit on every group that counts for the object, nearest first, until one ignores its parents.
template <typename F>
void ForEachGroup(const SceneObject& object, F&& visit) {
    for (const SceneObject* o = &object; o; o = o->Parent()) {
        bool stop = false;
        for (CanvasGroup* group : o->GetComponents<CanvasGroup>()) {
            // A disabled group neither counts nor stops the walk.
            if (!group->enabled) continue;
            visit(*group);
            // The walk stops only after this object's other groups have been visited too.
            stop = stop || group->ignoreParentGroups;
        }
        if (stop) return;
    }
}

}  // namespace

float CanvasGroup::EffectiveAlpha(const SceneObject& object) {
    float alpha = 1;
    // Two nested groups at 0.5 give 0.25; clamping keeps a value outside 0..1 from brightening the
    // result.
    ForEachGroup(object, [&](const CanvasGroup& g) { alpha *= std::clamp(g.alpha, 0.f, 1.f); });
    return alpha;
}

bool CanvasGroup::IsInteractable(const SceneObject& object) {
    bool result = true;
    ForEachGroup(object, [&](const CanvasGroup& g) { result = result && g.interactable; });
    return result;
}

bool CanvasGroup::BlocksRaycasts(const SceneObject& object) {
    bool result = true;
    ForEachGroup(object, [&](const CanvasGroup& g) { result = result && g.blocksRaycasts; });
    return result;
}

}  // namespace Platform
