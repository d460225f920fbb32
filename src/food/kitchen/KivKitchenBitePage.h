#pragma once

#include "food/KivFoodGameBiteable.h"
#include "food/kitchen/KivKitchenPage.h"

namespace Kiv::Food::Kitchen {

// A pizza to eat: every tap takes a bite (a tap beside an earlier bite makes that bite bigger). The
// food has no "eaten" of its own; here `bitesEnough` bites are enough and finish the page, and the
// pizza can be bitten on after that.
class KivKitchenBitePage : public KivKitchenPage {
    PLATFORM_COMPONENT(KivKitchenBitePage, KivKitchenPage)

    KivFoodGameBiteable* food = nullptr;
    int bitesEnough = 5;

    static void Fields(Platform::FieldList<KivKitchenBitePage>& f) {
        f.Add("food", &KivKitchenBitePage::food);
        f.Add("bitesEnough", &KivKitchenBitePage::bitesEnough);
    }

    void InitGameObject(KivFoodGameController& gc) override;
    void OnShow() override;
    void OnHide() override;

    int Bites() const { return _bites; }

private:
    int _bites = 0;
};

}  // namespace Kiv::Food::Kitchen
