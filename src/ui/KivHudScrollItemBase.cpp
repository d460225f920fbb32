/*
 * Keeps the focus of one item from press to release. OnPointerDown tests the hit and sets the flag
 * and the pressed scale; OnUnfocus restores the scale and uses the flag to decide on the tap.
 * InitItem must run before the first release, because it records the scale to go back to.
 */
#include "ui/KivHudScrollItemBase.h"

#include "platform/core/Log.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/SceneObject.h"

namespace Kiv {

Platform::SpriteRenderer* KivHudScrollItemBase::BoundRenderer() const {
    return boundRenderer ? boundRenderer : GetComponent<Platform::SpriteRenderer>();
}

void KivHudScrollItemBase::InitItem(KivHudScrollSnap*) {
    // Only x is recorded and later written to both x and y.
    _initScale = GetTransform().LocalScale().x;
    if (!BoundRenderer())
        Platform::Log::ErrorOnce("strip item " + Object().Path() +
                                 ": no sprite renderer to measure it by; it cannot be pressed");
}

bool KivHudScrollItemBase::OnPointerDown(Platform::Vec2 worldPos) {
    const Platform::SpriteRenderer* bounds = BoundRenderer();
    // Also clears a focus left from an earlier press.
    if (!bounds) return _isFocus = false;
    Platform::Bounds box = bounds->Bounds();
    // Tested at the renderer's own depth: only x and y count.
    _isFocus = box.Contains({worldPos, box.center.z});
    if (_isFocus) {
        Platform::Vec3 scale = GetTransform().LocalScale();
        GetTransform().SetLocalScale({scalePointerDown, scalePointerDown, scale.z});
    }
    return _isFocus;
}

void KivHudScrollItemBase::OnUnfocus(bool isDragged) {
    Platform::Vec3 scale = GetTransform().LocalScale();
    GetTransform().SetLocalScale({_initScale, _initScale, scale.z});
    // The flag is cleared after the tap, so OnTap still sees IsFocus() as true.
    if (!isDragged && _isFocus) OnTap();
    _isFocus = false;
}

}  // namespace Kiv
