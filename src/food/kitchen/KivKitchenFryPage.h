#pragma once

#include "food/KivFoodGameFryingPan.h"
#include "food/kitchen/KivKitchenPage.h"

namespace Kiv::Food::Kitchen {

// A frying pan on the hob: the raw ingredients slide in when the page is shown; drag each one and let
// go, and it goes into the pan (the oil pours from its bottle). When all are in, they sizzle and the
// page is done.
class KivKitchenFryPage : public KivKitchenPage {
    PLATFORM_COMPONENT(KivKitchenFryPage, KivKitchenPage)

    KivFoodGameFryingPan* pan = nullptr;
    std::string sfxFrying = "sizzle";
    std::string particleFrying = "steam";

    static void Fields(Platform::FieldList<KivKitchenFryPage>& f) {
        f.Add("pan", &KivKitchenFryPage::pan);
        f.Add("sfxFrying", &KivKitchenFryPage::sfxFrying);
        f.Add("particleFrying", &KivKitchenFryPage::particleFrying);
    }

    void InitGameObject(KivFoodGameController& gc) override;
    void OnShow() override;
    // The steam of the fried food goes with the page.
    void OnHide() override;

private:
    void HintNext();
    void Fried();

    bool _isStarted = false;
    Zorvel::TwoDee::ZParticleObject* _steam = nullptr;
};

}  // namespace Kiv::Food::Kitchen
