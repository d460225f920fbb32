#pragma once

#include "food/KivFoodBtnRateUs.h"
#include "food/KivFoodGameButton.h"
#include "food/kitchen/KivKitchenPage.h"

namespace Kiv::Food::Kitchen {

// Buttons that slide and shake: the first slides in after a moment and rocks once a second until it is
// tapped; it then slides away and the second slides in with a few quick shakes; tapping the second
// finishes the page. The rate-us button waits in its corner the whole time.
class KivKitchenButtonsPage : public KivKitchenPage {
    PLATFORM_COMPONENT(KivKitchenButtonsPage, KivKitchenPage)

    KivFoodGameButton* btnFirst = nullptr;
    KivFoodGameButton* btnSecond = nullptr;
    KivFoodBtnRateUs* btnRateUs = nullptr;

    static void Fields(Platform::FieldList<KivKitchenButtonsPage>& f) {
        f.Add("btnFirst", &KivKitchenButtonsPage::btnFirst);
        f.Add("btnSecond", &KivKitchenButtonsPage::btnSecond);
        f.Add("btnRateUs", &KivKitchenButtonsPage::btnRateUs);
    }

    void InitGameObject(KivFoodGameController& gc) override;
    void OnShow() override;

    // Taps on the first and the second button, in order.
    int Taps() const { return _taps; }

private:
    void TapFirst();
    void TapSecond();
    void PointAt(const KivFoodGameButton& button);

    int _taps = 0;
};

}  // namespace Kiv::Food::Kitchen
