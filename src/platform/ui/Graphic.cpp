/*
 * Answers questions about a UI element from its own transform and the canvas and groups up its
 * parents. Nothing is cached, so a changed hierarchy or group setting counts at the next call.
 */
#include "platform/ui/Graphic.h"

#include "platform/scene/RectTransform.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"

namespace Platform {

RectTransform* Graphic::GetRectTransform() const {
    return dynamic_cast<RectTransform*>(&GetTransform());
}

Canvas* Graphic::GetCanvas() const {
    return Object().GetComponentInParent<Canvas>();
}

float Graphic::EffectiveAlpha() const {
    return color.a * CanvasGroup::EffectiveAlpha(Object());
}

bool Graphic::TakesPointerInput() const {
    return raycastTarget && IsActiveAndEnabled() && GetRectTransform() && GetCanvas() &&
           CanvasGroup::BlocksRaycasts(Object());
}

}  // namespace Platform
