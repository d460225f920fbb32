#pragma once

#include "food/KivFoodGameBowl.h"
#include "food/KivFoodGamePourableScheduler.h"
#include "food/kitchen/KivKitchenPage.h"

namespace Kiv::Food::Kitchen {

// A bowl to fill from a row of pourables brought in one at a time (a jug of milk, a bag of flour, an
// egg): lift each one over the bowl and let go; it pours or cracks and what it held appears in the
// bowl. When everything is in, the mix is complete and the page is done. The finger shows the lift
// from each pourable that has come in to the bowl.
class KivKitchenPourPage : public KivKitchenPage {
    PLATFORM_COMPONENT(KivKitchenPourPage, KivKitchenPage)

    KivFoodGamePourableScheduler* scheduler = nullptr;
    KivFoodGameBowl* bowl = nullptr;
    // How long what was poured takes to appear in the bowl (after each content's own delay).
    float mixDuration = 1.5f;

    static void Fields(Platform::FieldList<KivKitchenPourPage>& f) {
        f.Add("scheduler", &KivKitchenPourPage::scheduler);
        f.Add("bowl", &KivKitchenPourPage::bowl);
        f.Add("mixDuration", &KivKitchenPourPage::mixDuration);
    }

    void InitGameObject(KivFoodGameController& gc) override;
    void OnShow() override;

    // The pourable waiting to be lifted; none while one pours or comes in.
    KivFoodGamePourableBase* Waiting() const { return _waiting; }

private:
    void OnReady(KivFoodGamePourableBase* pourable);
    void OnPoured(KivFoodGamePourableBase* pourable);
    void PointFrom(const KivFoodGamePourableBase& pourable);

    KivFoodGamePourableBase* _waiting = nullptr;
    bool _hasStarted = false;
};

}  // namespace Kiv::Food::Kitchen
