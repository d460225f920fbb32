#pragma once

#include <functional>
#include <memory>

#include "engine/ZObservable.h"
#include "food/KivFoodGameDraggable.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/resources/Sprite.h"

namespace Kiv::Food {

class KivFoodGameFryingPan;

// An ingredient for the frying pan, dragged by the finger and let go anywhere; the pan then sends it in.
// While dragged it is drawn above the others. Its own sprite is the one that joins the pan's group.
class KivFoodGameFryingIngredBase : public KivFoodGameDraggable {
    PLATFORM_COMPONENT(KivFoodGameFryingIngredBase, KivFoodGameDraggable)

    static void Fields(Platform::FieldList<KivFoodGameFryingIngredBase>& f) {
        f.Add("sprReady", &KivFoodGameFryingIngredBase::sprReady);
    }

    // The sorting order of an ingredient being dragged.
    static constexpr int DraggedSortingOrder = 99;

    Platform::SpriteRenderer* RendererInPan = nullptr;
    Zorvel::Generic::ZObservable<bool> IsInPan{false};
    Zorvel::Generic::ZObservable<bool> IsPouring{false};
    // The ingredient's look in the pan.
    std::shared_ptr<Platform::Sprite> sprReady;

    void InitGameObject(KivFoodGameController& gc) override;

    virtual void MoveToPan(KivFoodGameFryingPan& pan, std::function<void()> onDone) {
        (void)pan;
        (void)onDone;
    }
    virtual void ForceDone() {}

protected:
    void RestoreSortingOrder();
    void ShowReady();

    Platform::SpriteRenderer* _renderer = nullptr;
    int _initSortingOrder = 0;
};

}  // namespace Kiv::Food
