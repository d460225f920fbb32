#pragma once

#include "food/KivFoodGameChopContainer.h"
#include "food/KivFoodGameKnife.h"
#include "food/kitchen/KivKitchenPage.h"

namespace Kiv::Food::Kitchen {

// A chopping board with a knife: the first piece of food comes to the board when the page is shown;
// drag the knife and let go, and it cuts the next slice. When every piece is chopped the knife goes home
// and the page is done.
class KivKitchenChopPage : public KivKitchenPage {
    PLATFORM_COMPONENT(KivKitchenChopPage, KivKitchenPage)

    KivFoodGameChopContainer* board = nullptr;
    KivFoodGameKnife* knife = nullptr;

    static void Fields(Platform::FieldList<KivKitchenChopPage>& f) {
        f.Add("board", &KivKitchenChopPage::board);
        f.Add("knife", &KivKitchenChopPage::knife);
    }

    void InitGameObject(KivFoodGameController& gc) override;
    void OnShow() override;

private:
    void Chopped();

    bool _isStarted = false;
};

}  // namespace Kiv::Food::Kitchen
