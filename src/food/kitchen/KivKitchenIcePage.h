#pragma once

#include "food/KivFoodGameIceMachine.h"
#include "food/kitchen/KivKitchenPage.h"
#include "input/ZTappableSpriteRenderer.h"

namespace Kiv::Food::Kitchen {

// An ice-cream machine slides in with a bowl of cream on top; a tap on its switch turns it on, the cream
// spins while the machine hums and trembles and frost covers it. When it is frozen the machine switches
// itself off and the page is done.
class KivKitchenIcePage : public KivKitchenPage {
    PLATFORM_COMPONENT(KivKitchenIcePage, KivKitchenPage)

    KivFoodGameIceMachine* machine = nullptr;
    // The machine's switch, tapped to turn it on.
    Zorvel::TwoDee::ZTappableSpriteRenderer* switchButton = nullptr;
    float durationShow = 0.8f;

    static void Fields(Platform::FieldList<KivKitchenIcePage>& f) {
        f.Add("machine", &KivKitchenIcePage::machine);
        f.Add("switchButton", &KivKitchenIcePage::switchButton);
        f.Add("durationShow", &KivKitchenIcePage::durationShow);
    }

    void InitGameObject(KivFoodGameController& gc) override;
    void OnShow() override;

    // The machine has slid in and its switch can be tapped.
    bool IsReady() const { return _isReady; }

private:
    void PointAtSwitch();
    void Toggle();

    bool _isStarted = false;
    bool _isReady = false;
};

}  // namespace Kiv::Food::Kitchen
