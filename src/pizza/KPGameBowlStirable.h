#pragma once

#include <memory>
#include <vector>

#include "engine/ZObservable.h"
#include "food/KivFoodGameStirableBase.h"
#include "pizza/KPGameMixBowl.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/resources/Sprite.h"

namespace Kiv::Pizza {

class KPGameController;

// The dough in the bowl, stirred twice: first the basic ingredients into a plain dough (one look per
// stirring period, the loose ingredients fading into it), then, after the flavours are chosen, into a
// smooth dough of the dough colour with its front edge over the whisk. Each stirring counts as over
// only when the finger lets go after its last step; after the second the dough is done.
class KPGameBowlStirable : public Food::KivFoodGameStirableBase {
    PLATFORM_COMPONENT(KPGameBowlStirable, Food::KivFoodGameStirableBase)

    Zorvel::Generic::ZObservable<bool> IsFirstStepDone{false};
    Zorvel::Generic::ZObservable<bool> IsSecondStepDone{false};
    std::vector<std::shared_ptr<Platform::Sprite>> spriteFirstSteps;
    // The first look is never shown: the second stirring starts from the first stirring's last.
    std::vector<std::shared_ptr<Platform::Sprite>> spriteSecondSteps;
    // The near edge of the dough, shown from the second stirring on; it stays upright while the dough
    // turns.
    Platform::SpriteRenderer* srFrontDough = nullptr;
    KPGameMixBowl* bowl = nullptr;

    static void Fields(Platform::FieldList<KPGameBowlStirable>& f) {
        f.Add("spriteFirstSteps", &KPGameBowlStirable::spriteFirstSteps);
        f.Add("spriteSecondSteps", &KPGameBowlStirable::spriteSecondSteps);
        f.Add("srFrontDough", &KPGameBowlStirable::srFrontDough);
        f.Add("bowl", &KPGameBowlStirable::bowl);
    }

    void InitGameObject(Food::KivFoodGameController& gc) override;
    void StirStart() override;
    void StirStop() override;

    int CurStep() const { return _curStep; }
    const Platform::Color& DoughColor() const { return _doughColor; }

protected:
    void OnTimerDone() override;
    void OnStir(float dt) override;

private:
    void FirstStep();
    void SecondStep();
    void PlayStepParticle();
    void KeepFrontUpright();

    KPGameController* _controller = nullptr;
    Platform::Color _doughColor = Platform::Color::White();
    int _curStep = 0;
    bool _firstStepDone = false;
};

}  // namespace Kiv::Pizza
