#pragma once

#include <string>

#include "engine/ZObservable.h"
#include "food/KivFoodGameObjectBase.h"
#include "platform/render/SpriteRenderer.h"

namespace Kiv::Food {

// The pot a ladle scoops from. Each scoop shrinks and fades the food in it a little and shows the pot's
// bottom (a picture by the selected food, under `resourcePrefix`); after `maxSteps` scoops the pot is
// empty (done) and no longer changes. A pot without its bottom picture is said once and is not usable.
class KivFoodGameScoopable : public KivFoodGameObjectBase {
    PLATFORM_COMPONENT(KivFoodGameScoopable, KivFoodGameObjectBase)

    static void Fields(Platform::FieldList<KivFoodGameScoopable>& f) {
        f.Add("srTarget", &KivFoodGameScoopable::srTarget);
        f.Add("maxSteps", &KivFoodGameScoopable::maxSteps);
        f.Add("resourcePrefix", &KivFoodGameScoopable::resourcePrefix);
        f.Add("srBaseSauce", &KivFoodGameScoopable::srBaseSauce);
    }

    Zorvel::Generic::ZObservable<bool> IsDone{false};
    Platform::SpriteRenderer* srTarget = nullptr;
    int maxSteps = 0;
    std::string resourcePrefix;
    Platform::SpriteRenderer* srBaseSauce = nullptr;

    void InitGameObject(KivFoodGameController& gc) override;

    // False once the pot is empty.
    bool Scoop();
    void ForceDone();

    bool IsUsable() const { return _isUsable; }
    int CurStep() const { return _curStep; }

private:
    int _curStep = 0;
    bool _isUsable = false;
};

}  // namespace Kiv::Food
