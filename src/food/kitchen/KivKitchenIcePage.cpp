/*
 * Takes an ice machine from sliding in to frozen with a single tap. The first showing slides it
 * in, and the end of the slide sets _isReady, which lets taps through and brings the hint. The
 * machine's own IsDone, not the tap, finishes the page.
 */
#include "food/kitchen/KivKitchenIcePage.h"

#include "food/KivFoodGameController.h"
#include "platform/core/Log.h"
#include "platform/scene/SceneObject.h"

namespace Kiv::Food::Kitchen {

void KivKitchenIcePage::InitGameObject(KivFoodGameController& gc) {
    KivKitchenPage::InitGameObject(gc);
    if (!machine || !switchButton || !machine->body) {
        Platform::Log::ErrorOnce("ice page " + Object().Path() +
                                 " needs its machine, with a body, and its switch");
        return;
    }
    TapToCall(*switchButton, [this] { Toggle(); });
    // Frozen, the machine switches itself off (its lamp goes red, its lever back) and the page is done.
    machine->IsDone.Subscribe([this](bool done) {
        if (!done) return;
        machine->Switch(false);
        Finish(machine->parentContent ? machine->parentContent->Position().XY()
                                      : machine->GetTransform().Position().XY());
    });
}

void KivKitchenIcePage::OnShow() {
    KivKitchenPage::OnShow();
    // The same test as in InitGameObject: with a part missing the slide never starts, so _isReady
    // stays false.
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
    // A tap can only turn the machine on; while it runs, taps are ignored, so the freezing cannot
    // be stopped halfway.
    if (!_isReady || machine->IsOn.Value()) return;
    HideFinger();
    machine->ToggleSwitch();
}

void KivKitchenIcePage::PointAtSwitch() {
    PulseFingerOn(switchButton->GetTransform().Position().XY());
}

}  // namespace Kiv::Food::Kitchen
