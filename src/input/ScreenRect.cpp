/*
 * Brings a screen point into the space the rectangle is laid out in, then lets the rectangle test
 * it.
 */
#include "input/ScreenRect.h"

#include "platform/render/Camera.h"
#include "platform/scene/RectTransform.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/Canvas.h"

namespace Zorvel::UI {

bool ScreenPointInRect(const Platform::RectTransform& rt, Platform::Vec2 screenPos,
                       const Platform::Camera* camera) {
    bool onCanvas = rt.Object().GetComponentInParent<Platform::Canvas>() != nullptr;
    // The canvas outranks a given camera: converting there would compare world units with pixels.
    Platform::Vec2 point = onCanvas || !camera ? screenPos : camera->ScreenToWorldPoint({screenPos, 0}).XY();
    return rt.ContainsWorldPoint(point);
}

}  // namespace Zorvel::UI
