#include "food/kitchen/KivKitchenStovePage.h"

#include "food/KivFoodGameController.h"
#include "platform/core/Log.h"
#include "platform/scene/SceneObject.h"
#include "ui/KivHudTutorFinger.h"

namespace Kiv::Food::Kitchen {

namespace {

// The knob shrinks a little while pressed; the finger's pulse rests half a second between swings.
constexpr float KnobPressScale = 0.9f;
constexpr float HintSwing = 0.4f;
constexpr float HintRest = 0.5f;

}  // namespace

void KivKitchenStovePage::InitGameObject(KivFoodGameController& gc) {
    KivKitchenPage::InitGameObject(gc);
    if (!stove || !knob) {
        Platform::Log::ErrorOnce("stove page " + Object().Path() + " needs its stove and knob");
        return;
    }
    knob->InitTappable(gc.renderCamera);
    knob->AddScaleListener(KnobPressScale, 1);
    knob->OnEndInside += [this](const Platform::PointerEventData&) { Toggle(); };
    stove->IsHeated.Subscribe([this](bool hot) {
        if (!hot) return;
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
    if (!stove->IsOn.Value() && _wasHeated) Finish(stove->GetTransform().Position().XY());
}

void KivKitchenStovePage::PointAtKnob() {
    KivHudTutorFinger* finger = Finger();
    if (!finger || !knob) return;
    finger->Reset().SetPos(knob->GetTransform().Position().XY()).SetAlpha(1).Pulse(-1, HintSwing, HintRest);
}

}  // namespace Kiv::Food::Kitchen
