#pragma once

#include <memory>
#include <vector>

#include "food/KivFoodGameStirableBase.h"
#include "platform/resources/Sprite.h"

namespace Kiv::Food {

// A mixture that shows its looks in turn, from raw to finished: one look further for every period
// stirred through, a particle at every look but the last, and done at the last.
class KivFoodGameCommonStirable : public KivFoodGameStirableBase {
    PLATFORM_COMPONENT(KivFoodGameCommonStirable, KivFoodGameStirableBase)

    static void Fields(Platform::FieldList<KivFoodGameCommonStirable>& f) {
        f.Add("spriteSteps", &KivFoodGameCommonStirable::spriteSteps);
    }

    // The looks from raw to finished, at least two.
    std::vector<std::shared_ptr<Platform::Sprite>> spriteSteps;

    void InitGameObject(KivFoodGameController& gc) override;
    void ForceDone() override;
    void StirStart() override;

    int CurStep() const { return _curStep; }

protected:
    void OnTimerDone() override;

private:
    void ShowStep(int step);

    int _curStep = 0;
};

}  // namespace Kiv::Food
