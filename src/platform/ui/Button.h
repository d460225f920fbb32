#pragma once

#include "platform/core/CallbackList.h"
#include "platform/events/PointerHandlers.h"
#include "platform/scene/Component.h"

namespace Platform {

// A UI element that calls its click listeners when it is pressed and released over itself (the event
// system decides what a click is). It refuses clicks while it is not interactable, or while a canvas group
// above it is not.
class Button : public Component, public IPointerClickHandler {
    PLATFORM_COMPONENT(Button, Component)

    static void Fields(FieldList<Button>& f) { f.Add("interactable", &Button::interactable); }

    bool interactable = true;
    CallbackList<> onClick;

    bool IsInteractable() const;
    void OnPointerClick(const PointerEventData& eventData) override;
};

}  // namespace Platform
