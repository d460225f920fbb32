#pragma once

#include "food/KivFoodGameLaddle.h"
#include "food/kitchen/KivKitchenPage.h"

namespace Kiv::Food::Kitchen {

// A pot of soup, a ladle and an empty plate: let go of the ladle and it scoops from the pot; let go of
// it again and it pours onto the plate, which fills a stage at a time. When the plate is full the ladle
// is done, goes back to where it lay, and the page is done.
class KivKitchenLadlePage : public KivKitchenPage {
    PLATFORM_COMPONENT(KivKitchenLadlePage, KivKitchenPage)

    KivFoodGameLaddle* ladle = nullptr;

    static void Fields(Platform::FieldList<KivKitchenLadlePage>& f) {
        f.Add("ladle", &KivKitchenLadlePage::ladle);
    }

    void InitGameObject(KivFoodGameController& gc) override;
    void OnShow() override;

private:
    // The finger shows the ladle's next way: to the pot while it is empty, to the plate while it is full.
    void HintNext();
};

}  // namespace Kiv::Food::Kitchen
