#include "food/kitchen/KivKitchenIcePage.h"

#include "food/KivFoodGameController.h"
#include "platform/core/Log.h"
#include "platform/scene/SceneObject.h"
#include "ui/KivHudTutorFinger.h"

namespace Kiv::Food::Kitchen {

namespace {

// The switch shrinks a little while pressed; the finger pulses on it, resting half a second.
constexpr float SwitchPressScale = 0.9f;
constexpr float HintSwing = 0.4f;
constexpr float HintRest = 0.5f;

}  // namespace

void KivKitchenIcePage::InitGameObject(KivFoodGameController& gc) {
    KivKitchenPage::InitGameObject(gc);
    if (!machine || !switchButton || !machine->body) {
        Platform::Log::ErrorOnce("ice page " + Object().Path() +
                                 " needs its machine, with a body, and its switch");
        return;
    }
    switchButton->InitTappable(gc.renderCamera);
    switchButton->AddScaleListener(SwitchPressScale, 1);
    switchButton->OnEndInside += [this](const Platform::PointerEventData&) { Toggle(); };
    machine->IsDone.Subscribe([this](bool done) {
        if (done)
            Finish(machine->parentContent ? machine->parentContent->Position().XY()
                                          : machine->GetTransform().Position().XY());
    });
}

void KivKitchenIcePage::OnShow() {
    KivKitchenPage::OnShow();
    if (!machine || !switchButton || !machine->body) return;
    if (_isStarted) {
        if (_isReady && !machine->IsOn.Value()) PointAtSwitch();
        return;
    }
    _isStarted = true;
    machine->Show(durationShow, 0, [this] {
        _isReady = true;
        PointAtSwitch();
    });
}

void KivKitchenIcePage::Toggle() {
    if (!_isReady || machine->IsOn.Value()) return;
    HideFinger();
    machine->ToggleSwitch();
}

void KivKitchenIcePage::PointAtSwitch() {
    KivHudTutorFinger* finger = Finger();
    if (!finger) return;
    finger->Reset()
        .SetPos(switchButton->GetTransform().Position().XY())
        .SetAlpha(1)
        .Pulse(-1, HintSwing, HintRest);
}

}  // namespace Kiv::Food::Kitchen
