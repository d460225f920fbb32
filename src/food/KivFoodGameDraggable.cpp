#include "food/KivFoodGameDraggable.h"

#include "engine/TransformExt.h"
#include "food/KivFoodGameController.h"
#include "input/ZDraggable.h"
#include "platform/core/Log.h"
#include "platform/events/Collider2D.h"
#include "platform/scene/SceneObject.h"

namespace Kiv::Food {

void KivFoodGameDraggable::InitGameObject(KivFoodGameController& gc) {
    KivFoodGameObjectBase::InitGameObject(gc);
    FindParts();
    if (!_dragHandler) {
        Platform::Log::ErrorOnce("draggable tool " + Object().Path() +
                                 " has no ZDraggable: it cannot be dragged");
        return;
    }
    if (!_collider)
        Platform::Log::ErrorOnce("draggable tool " + Object().Path() +
                                 " has no 2D collider: no finger reaches it");
    _dragHandler->InitDraggable(gc.renderCamera);
    _dragHandler->OnDragStart += [this](const Platform::PointerEventData&) {
        if (!Disabled()) OnStartDrag.Raise();
    };
    // The end of a drag reports one more position after the release has ended the drag; the tool stays
    // where the drag left it and tells nobody of a move after its OnEndDrag.
    _dragHandler->OnDragging += [this](Platform::Vec2 p) {
        if (Disabled() || !_dragHandler->IsFocus()) return;
        Zorvel::TransformExt::SetPos(GetTransform(), p);
        OnDragging.Raise();
    };
    _dragHandler->OnDragEnd += [this](const Platform::PointerEventData&) {
        if (!Disabled()) OnEndDrag.Raise();
    };
}

void KivFoodGameDraggable::FindParts() {
    if (!_dragHandler) _dragHandler = GetComponent<Zorvel::TwoDee::ZDraggable>();
    if (!_collider) _collider = GetComponent<Platform::Collider2D>();
}

bool KivFoodGameDraggable::Disabled() const {
    return _dragHandler && _dragHandler->Disabled;
}

// Also before initialisation, so a tool can start the game disabled.
void KivFoodGameDraggable::SetDisabled(bool disabled) {
    FindParts();
    if (_dragHandler) _dragHandler->Disabled = disabled;
    if (_collider) _collider->enabled = !disabled;
}

}  // namespace Kiv::Food
