#pragma once

#include "food/KivFoodGameDoughPeel.h"
#include "food/KivFoodGameDraggable.h"
#include "food/kitchen/KivKitchenPage.h"

namespace Kiv::Food::Kitchen {

// A peel that fetches the dough: drag the dough anywhere on the table and let go; the peel slides
// under it (following it if it is dragged again on the way), picks it up and carries it home. Home
// with the dough, the page is done.
class KivKitchenPeelPage : public KivKitchenPage {
    PLATFORM_COMPONENT(KivKitchenPeelPage, KivKitchenPage)

    KivFoodGameDraggable* dough = nullptr;
    KivFoodGameDoughPeel* peel = nullptr;
    // Where the hint suggests taking the dough, from where it lies.
    Platform::Vec2 hintOffset{5, -2};

    static void Fields(Platform::FieldList<KivKitchenPeelPage>& f) {
        f.Add("dough", &KivKitchenPeelPage::dough);
        f.Add("peel", &KivKitchenPeelPage::peel);
        f.Add("hintOffset", &KivKitchenPeelPage::hintOffset);
    }

    void InitGameObject(KivFoodGameController& gc) override;
    void OnShow() override;

    bool IsCarried() const { return _isCarried; }

private:
    void Fetch();
    void CarryHome();

    bool _isCarried = false;
};

}  // namespace Kiv::Food::Kitchen
