#pragma once

#include <string>

#include "food/KivFoodGameStirableBase.h"
#include "pizza/KPGamePan.h"

namespace Kiv::Pizza {

class KPGameController;

// The sauce surface in the pan, tinted with the sauce colour. Stirring makes it show through, fully after
// one second, while the water and the ingredients fade; one uninterrupted period of `durationStir`
// seconds finishes it. It can only be stirred once an ingredient has landed in the pan: a sauce of
// nothing would have no colour.
class KPGameSauce : public Food::KivFoodGameStirableBase {
    PLATFORM_COMPONENT(KPGameSauce, Food::KivFoodGameStirableBase)

    KPGamePan* pan = nullptr;
    // Played at the sauce when it is done.
    std::string particleDone;

    static void Fields(Platform::FieldList<KPGameSauce>& f) {
        f.Add("pan", &KPGameSauce::pan);
        f.Add("particleDone", &KPGameSauce::particleDone);
    }

    void InitGameObject(Food::KivFoodGameController& gc) override;
    void StirStart() override;
    // Done at once, fully shown.
    void ForceDone() override;

    float Alpha() const { return _alpha; }

protected:
    void OnStir(float dt) override;
    void OnTimerDone() override;

private:
    bool HasIngredients() const;
    void Tint(Platform::Color color);
    void SetAlpha(float alpha);
    void Complete();

    KPGameController* _gameController = nullptr;
    float _alpha = 0;
};

}  // namespace Kiv::Pizza
