#pragma once

#include "platform/math/Vec.h"
#include "platform/scene/Component.h"

namespace Platform {

class Canvas;
class RectTransform;

// Base of the UI elements that draw in their object's rectangle: a colour and whether the element takes
// pointer input (the event system asks RaycastTarget()).
class Graphic : public Component {
    PLATFORM_COMPONENT(Graphic, Component)

    static void Fields(FieldList<Graphic>& f) {
        f.Add("color", &Graphic::color);
        f.Add("raycastTarget", &Graphic::raycastTarget);
    }

    Color color = Color::White();
    bool raycastTarget = true;

    // The object's RectTransform; none when the object is not a UI element.
    RectTransform* GetRectTransform() const;
    // The nearest canvas up the parents.
    Canvas* GetCanvas() const;
    // The colour's alpha times the alpha of every canvas group above.
    float EffectiveAlpha() const;
    // Active, enabled, a raycast target, under a canvas, and not in a canvas group
    // that stops raycasts.
    bool TakesPointerInput() const;
};

}  // namespace Platform
