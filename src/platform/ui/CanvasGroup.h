#pragma once

#include "platform/scene/Component.h"

namespace Platform {

class SceneObject;

// Fades and switches a whole UI subtree: `alpha` multiplies the alpha of everything below (and of the
// groups above, unless `ignoreParentGroups`); `interactable` false makes buttons below refuse clicks;
// `blocksRaycasts` false lets the pointer pass through everything below.
class CanvasGroup : public Component {
    PLATFORM_COMPONENT(CanvasGroup, Component)

    static void Fields(FieldList<CanvasGroup>& f) {
        f.Add("alpha", &CanvasGroup::alpha);
        f.Add("interactable", &CanvasGroup::interactable);
        f.Add("blocksRaycasts", &CanvasGroup::blocksRaycasts);
        f.Add("ignoreParentGroups", &CanvasGroup::ignoreParentGroups);
    }

    float alpha = 1;
    bool interactable = true;
    bool blocksRaycasts = true;
    bool ignoreParentGroups = false;

    // Over the active and enabled groups on the object and its parents.
    static float EffectiveAlpha(const SceneObject& object);
    static bool IsInteractable(const SceneObject& object);
    static bool BlocksRaycasts(const SceneObject& object);
};

}  // namespace Platform
