/*
 * Raises an ingredient's sprite while it is dragged and puts it back later. InitGameObject finds
 * the renderer and records its starting order, on which the two helpers for derived ingredients
 * rely.
 */
#include "food/KivFoodGameFryingIngredBase.h"

#include "platform/core/Log.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/SceneObject.h"

namespace Kiv::Food {

void KivFoodGameFryingIngredBase::InitGameObject(KivFoodGameController& gc) {
    KivFoodGameDraggable::InitGameObject(gc);
    _renderer = GetComponent<Platform::SpriteRenderer>();
    if (!_renderer) {
        Platform::Log::ErrorOnce("frying ingredient " + Object().Path() + " has no sprite renderer");
        return;
    }
    if (!sprReady) Platform::Log::ErrorOnce("frying ingredient " + Object().Path() + ": no sprReady look");
    _initSortingOrder = _renderer->sortingOrder;
    RendererInPan = _renderer;
    // Subscribed only past the early return above, so the handler can use _renderer without a null
    // test.
    OnStartDrag += [this] { _renderer->sortingOrder = DraggedSortingOrder; };
}

void KivFoodGameFryingIngredBase::RestoreSortingOrder() {
    if (_renderer) _renderer->sortingOrder = _initSortingOrder;
}

void KivFoodGameFryingIngredBase::ShowReady() {
    if (_renderer && sprReady) _renderer->sprite = sprReady;
}

}  // namespace Kiv::Food
