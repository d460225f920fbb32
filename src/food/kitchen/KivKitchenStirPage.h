#pragma once

#include "food/KivFoodGameStirableBase.h"
#include "food/KivFoodGameStirrerBase.h"
#include "food/kitchen/KivKitchenPage.h"

namespace Kiv::Food::Kitchen {

// A bowl to stir: hold the spoon and go round the bowl; the dough changes look with every period of
// stirring held through, and the page is done at the release after its last look. The finger circles
// the bowl until the first stir.
class KivKitchenStirPage : public KivKitchenPage {
    PLATFORM_COMPONENT(KivKitchenStirPage, KivKitchenPage)

    KivFoodGameStirableBase* stirable = nullptr;
    KivFoodGameStirrerBase* stirrer = nullptr;
    // The finger's circle round the bowl.
    float hintRadius = 2;

    static void Fields(Platform::FieldList<KivKitchenStirPage>& f) {
        f.Add("stirable", &KivKitchenStirPage::stirable);
        f.Add("stirrer", &KivKitchenStirPage::stirrer);
        f.Add("hintRadius", &KivKitchenStirPage::hintRadius);
    }

    void InitGameObject(KivFoodGameController& gc) override;
    void OnShow() override;

private:
    void Hint();
    Platform::Vec2 Centre() const;
};

}  // namespace Kiv::Food::Kitchen
