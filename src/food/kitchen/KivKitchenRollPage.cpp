#include "food/kitchen/KivKitchenRollPage.h"

#include "platform/core/Log.h"
#include "platform/scene/SceneObject.h"

namespace Kiv::Food::Kitchen {

void KivKitchenRollPage::InitGameObject(KivFoodGameController& gc) {
    KivKitchenPage::InitGameObject(gc);
    if (!pin || !dough) {
        Platform::Log::ErrorOnce("roll page " + Object().Path() + " needs its pin and dough");
        return;
    }
    pin->OnStart += [this] { HideFinger(); };
    dough->IsDone.Subscribe([this](bool done) {
        if (done) Rolled();
    });
}

void KivKitchenRollPage::OnShow() {
    KivKitchenPage::OnShow();
    if (!pin || !pin->topLimit) return;
    Platform::Vec2 at = pin->GetTransform().Position().XY();
    MoveFinger(at, {at.x, pin->topLimit->Position().y}, {1.5f, 0});
}

// The pin stops reacting before it goes home, so a finger still on it cannot pull it back.
void KivKitchenRollPage::Rolled() {
    pin->IsDone.Next(true);
    pin->MoveBackToInitPos();
    dough->Pulse();
    Finish(dough->GetTransform().Position().XY());
}

}  // namespace Kiv::Food::Kitchen
