#pragma once

#include <string>
#include <vector>

#include "engine/ZObservable.h"
#include "food/KivFoodGameKnife.h"
#include "food/KivFoodGameObjectBase.h"
#include "platform/scene/Transform.h"

namespace Platform {
class SceneObject;
}

namespace Kiv::Food {

class KivFoodGameChoppable;

// The chopping board. It loads the food of the selected food (the prefab `resourcePrefix`/<food>) beside
// itself and brings its pieces to the board one at a time (the game calls PrepNextChop once for the
// first). Letting the knife go chops the piece on the board; a piece all sliced goes to `donePos`, the
// knife goes home and the next piece comes; when the last has left, the board is done. Without its food
// or its knife the board says so once and stays inert.
class KivFoodGameChopContainer : public KivFoodGameObjectBase {
    PLATFORM_COMPONENT(KivFoodGameChopContainer, KivFoodGameObjectBase)

    static void Fields(Platform::FieldList<KivFoodGameChopContainer>& f) {
        f.Add("knife", &KivFoodGameChopContainer::knife);
        f.Add("resourcePrefix", &KivFoodGameChopContainer::resourcePrefix);
        f.Add("chopPos", &KivFoodGameChopContainer::chopPos);
        f.Add("donePos", &KivFoodGameChopContainer::donePos);
        f.Add("durationMoveChop", &KivFoodGameChopContainer::durationMoveChop);
        f.Add("particleChop", &KivFoodGameChopContainer::particleChop);
        f.Add("particleReady", &KivFoodGameChopContainer::particleReady);
        f.Add("sfxReady", &KivFoodGameChopContainer::sfxReady);
    }

    Zorvel::Generic::ZObservable<bool> IsDone{false};
    KivFoodGameKnife* knife = nullptr;
    // The prefab folder of the food templates, one per food id.
    std::string resourcePrefix;
    Platform::Transform* chopPos = nullptr;
    Platform::Transform* donePos = nullptr;
    float durationMoveChop = 0.5f;
    std::string particleChop;
    std::string particleReady;
    std::string sfxReady;

    void PreInitGameObject(KivFoodGameController& gc) override;
    void InitGameObject(KivFoodGameController& gc) override;

    // None before the first PrepNextChop or when there is no food.
    KivFoodGameChoppable* CurChoppable() const;
    bool CanChop() const;
    // Brings the next piece of food to the board; refused once done or after the last piece.
    void PrepNextChop();
    KivFoodGameChopContainer& ForceDone();

    const std::vector<KivFoodGameChoppable*>& Choppables() const { return _choppables; }
    int CurChopIdx() const { return _curChopIdx; }
    Platform::SceneObject* RootChoppableObj() const { return _rootChoppableObj; }

private:
    bool IsUsable() const { return knife && chopPos && donePos && !_choppables.empty(); }
    void OnKnifeReleased();
    void OnChoppableDone(KivFoodGameChoppable& choppable);

    Platform::SceneObject* _rootChoppableObj = nullptr;
    std::vector<KivFoodGameChoppable*> _choppables;
    int _curChopIdx = -1;
};

}  // namespace Kiv::Food
