/*
 * Takes the page through one heating: each knob tap toggles the stove, its heated signal sets a
 * flag and brings the finger back to the knob, and the page finishes at a switch-off with that
 * flag set.
 */
#include "food/kitchen/KivKitchenStovePage.h"

#include "food/KivFoodGameController.h"
#include "platform/core/Log.h"
#include "platform/scene/SceneObject.h"

namespace Kiv::Food::Kitchen {

void KivKitchenStovePage::InitGameObject(KivFoodGameController& gc) {
    KivKitchenPage::InitGameObject(gc);
    if (!stove || !knob) {
        Platform::Log::ErrorOnce("stove page " + Object().Path() + " needs its stove and knob");
        return;
    }
    TapToCall(*knob, [this] { Toggle(); });
    stove->IsHeated.Subscribe([this](bool hot) {
        if (!hot) return;
        // Not cleared when the heat goes, so a later switch-off still counts.
        _wasHeated = true;
        PointAtKnob();
    });
}

void KivKitchenStovePage::OnShow() {
    KivKitchenPage::OnShow();
    PointAtKnob();
}

void KivKitchenStovePage::Toggle() {
    if (!stove || IsDone()) return;
    HideFinger();
    stove->ToggleSwitch();
    // Read after the toggle, so this is the new state; switching off before the pan was hot leaves
    // the page open.
    if (!stove->IsOn.Value() && _wasHeated) Finish(stove->GetTransform().Position().XY());
}

void KivKitchenStovePage::PointAtKnob() {
    if (knob) PulseFingerOn(knob->GetTransform().Position().XY());
}

}  // namespace Kiv::Food::Kitchen
