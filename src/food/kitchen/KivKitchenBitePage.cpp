/*
 * Counts bites on the food and finishes the page when there are enough. The food can be bitten
 * only between OnShow and OnHide, and the first bite takes the hint finger away. The count is not
 * reset on showing, so bites carry over when the page is shown again.
 */
#include "food/kitchen/KivKitchenBitePage.h"

#include "food/KivFoodGameController.h"
#include "platform/core/Log.h"
#include "platform/scene/SceneObject.h"
#include "ui/KivHudTutorFinger.h"

namespace Kiv::Food::Kitchen {

namespace {

// The finger rests on the pizza a little off its middle and pulses there.
constexpr Platform::Vec2 HintOffset{1.5f, 1};
constexpr float HintSwing = 0.4f;
constexpr float HintRest = 0.6f;

}  // namespace

void KivKitchenBitePage::InitGameObject(KivFoodGameController& gc) {
    KivKitchenPage::InitGameObject(gc);
    if (!food) {
        Platform::Log::ErrorOnce("bite page " + Object().Path() + " has no food to bite");
        return;
    }
    food->OnBite += [this](int) {
        HideFinger();
        // With the default of 5, four bites only count and the fifth calls Finish, as does each
        // later one.
        if (++_bites >= bitesEnough) Finish(food->GetTransform().Position().XY());
    };
}

void KivKitchenBitePage::OnShow() {
    KivKitchenPage::OnShow();
    if (!food) return;
    food->IsEnabled.Next(true);
    if (KivHudTutorFinger* finger = Finger())
        finger->Reset()
            .SetPos(food->GetTransform().Position().XY() + HintOffset)
            .SetAlpha(1)
            .Pulse(-1, HintSwing, HintRest);
}

void KivKitchenBitePage::OnHide() {
    if (food) food->IsEnabled.Next(false);
    KivKitchenPage::OnHide();
}

}  // namespace Kiv::Food::Kitchen
