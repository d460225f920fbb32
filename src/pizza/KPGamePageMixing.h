#pragma once

#include <string>

#include "food/KivFoodGameButton.h"
#include "food/KivFoodGamePageBase.h"
#include "food/KivFoodGameStirrerBase.h"
#include "pizza/KPGameBowlStirable.h"
#include "pizza/KPGameMixBowl.h"
#include "pizza/KPGameMixIngred.h"
#include "pizza/KPGameScrollSnap.h"
#include "platform/math/Vec.h"
#include "platform/scene/Transform.h"

namespace Kiv::Pizza {

// The first page: the basic ingredients arrive beside the bowl and are tapped into it; the whisk comes
// to the bowl and the dough is stirred; the flavour strip slides in and the button ends the choice; the
// dough is stirred again, then leaves to the right and the game moves on. The finger shows each step.
class KPGamePageMixing : public Food::KivFoodGamePageBase {
    PLATFORM_COMPONENT(KPGamePageMixing, Food::KivFoodGamePageBase)

    KPGameMixBowl* bowl = nullptr;
    Food::KivFoodGameStirrerBase* stirrer = nullptr;
    KPGameBowlStirable* stirable = nullptr;
    Platform::Transform* stirBowlPos = nullptr;
    Platform::Transform* rightDonePos = nullptr;
    // Ends the flavour choice.
    Food::KivFoodGameButton* btnSkip = nullptr;
    KPGameScrollSnap* scrollMixer = nullptr;
    // The basic ingredient that arrives last: the bowl is ready then.
    KPGameMixIngred* lastIngred = nullptr;
    std::string sfxShowStirrer;
    std::string sfxBowlReady;

    static void Fields(Platform::FieldList<KPGamePageMixing>& f) {
        f.Add("bowl", &KPGamePageMixing::bowl);
        f.Add("stirrer", &KPGamePageMixing::stirrer);
        f.Add("stirable", &KPGamePageMixing::stirable);
        f.Add("stirBowlPos", &KPGamePageMixing::stirBowlPos);
        f.Add("rightDonePos", &KPGamePageMixing::rightDonePos);
        f.Add("btnSkip", &KPGamePageMixing::btnSkip);
        f.Add("scrollMixer", &KPGamePageMixing::scrollMixer);
        f.Add("lastIngred", &KPGamePageMixing::lastIngred);
        f.Add("sfxShowStirrer", &KPGamePageMixing::sfxShowStirrer);
        f.Add("sfxBowlReady", &KPGamePageMixing::sfxBowlReady);
    }

    void InitGameObject(Food::KivFoodGameController& gc) override;
    void OnShow() override;

    // The button's tap: the flavours are chosen, stir again.
    void DoneWithMixer();

private:
    bool HasParts() const;
    void OnBowlReady();
    void BringStirrer();
    void StirHint();
    void ChooseFlavors();
    void HintButton();
    void PlaySound(const std::string& id) const;
    Platform::Vec2 StirrerPos() const;

    bool _stirrerArrived = false;
    bool _flavorsDone = false;
};

}  // namespace Kiv::Pizza
