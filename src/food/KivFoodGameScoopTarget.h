#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/ZObservable.h"
#include "food/KivFoodGameObjectBase.h"
#include "platform/render/SpriteRenderer.h"

namespace Platform {
class Sprite;
}

namespace Kiv::Food {

// The plate a ladle pours onto. Its stages are pictures by the selected food, "<resourcePrefix>/<food>/_1"
// to "_<stepCount>"; each pour shows the next one, and the last one makes it done. A plate missing a
// stage is said once and is not usable.
class KivFoodGameScoopTarget : public KivFoodGameObjectBase {
    PLATFORM_COMPONENT(KivFoodGameScoopTarget, KivFoodGameObjectBase)

    static void Fields(Platform::FieldList<KivFoodGameScoopTarget>& f) {
        f.Add("sr", &KivFoodGameScoopTarget::sr);
        f.Add("resourcePrefix", &KivFoodGameScoopTarget::resourcePrefix);
        f.Add("stepCount", &KivFoodGameScoopTarget::stepCount);
        f.Add("particlePour", &KivFoodGameScoopTarget::particlePour);
    }

    Zorvel::Generic::ZObservable<bool> IsDone{false};
    Platform::SpriteRenderer* sr = nullptr;
    std::string resourcePrefix;
    int stepCount = 0;
    std::string particlePour;

    void InitGameObject(KivFoodGameController& gc) override;

    // True while more remains to pour.
    bool Pour();
    void ForceDone();

    bool IsUsable() const { return !_spriteSteps.empty(); }
    int CurStep() const { return _curStep; }
    int StageCount() const { return static_cast<int>(_spriteSteps.size()); }

private:
    std::vector<std::shared_ptr<Platform::Sprite>> _spriteSteps;
    int _curStep = -1;
};

}  // namespace Kiv::Food
