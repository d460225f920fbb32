#pragma once

#include "food/KivFoodGameDough.h"
#include "food/KivFoodGameRollingPin.h"
#include "food/kitchen/KivKitchenPage.h"

namespace Kiv::Food::Kitchen {

// A ball of dough under a rolling pin: roll the pin up and down until the dough is flat. Then the pin is
// done, rolls back home and the page is done.
class KivKitchenRollPage : public KivKitchenPage {
    PLATFORM_COMPONENT(KivKitchenRollPage, KivKitchenPage)

    KivFoodGameRollingPin* pin = nullptr;
    KivFoodGameDough* dough = nullptr;

    static void Fields(Platform::FieldList<KivKitchenRollPage>& f) {
        f.Add("pin", &KivKitchenRollPage::pin);
        f.Add("dough", &KivKitchenRollPage::dough);
    }

    void InitGameObject(KivFoodGameController& gc) override;
    void OnShow() override;

private:
    void Rolled();
};

}  // namespace Kiv::Food::Kitchen
