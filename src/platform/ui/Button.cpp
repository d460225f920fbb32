/*
 * Raises onClick for a pointer click only while the button is active, enabled and interactable,
 * canvas groups included.
 */
#include "platform/ui/Button.h"

#include "platform/scene/SceneObject.h"
#include "platform/ui/CanvasGroup.h"

namespace Platform {

bool Button::IsInteractable() const {
    return interactable && CanvasGroup::IsInteractable(Object());
}

void Button::OnPointerClick(const PointerEventData&) {
    if (IsActiveAndEnabled() && IsInteractable()) onClick.Raise();
}

}  // namespace Platform
