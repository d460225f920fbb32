#include "food/kitchen/KivKitchenStirPage.h"

#include "food/KivFoodGameController.h"
#include "input/ZDraggable.h"
#include "platform/core/Log.h"
#include "platform/scene/SceneObject.h"
#include "ui/KivHudTutorFinger.h"

namespace Kiv::Food::Kitchen {

namespace {

// The finger goes round the bowl once every two and a half seconds.
constexpr float HintSpeed = 2.5f;

}  // namespace

void KivKitchenStirPage::InitGameObject(KivFoodGameController& gc) {
    KivKitchenPage::InitGameObject(gc);
    if (!stirable || !stirrer) {
        Platform::Log::ErrorOnce("stir page " + Object().Path() +
                                 " needs its bowl (stirable) and spoon (stirrer)");
        return;
    }
    stirrer->OnStartStir += [this] {
        if (!IsDone()) HideFinger();
    };
    stirrer->IsDone.Subscribe([this](bool done) {
        if (done) Finish(Centre());
    });
    // Let go too early, the child is shown again how to stir.
    if (auto* drag = stirrer->GetComponent<Zorvel::TwoDee::ZDraggable>())
        drag->OnDragEnd += [this](const Platform::PointerEventData&) {
            if (!stirrer->IsDone.Value()) Hint();
        };
}

void KivKitchenStirPage::OnShow() {
    KivKitchenPage::OnShow();
    Hint();
}

void KivKitchenStirPage::Hint() {
    if (KivHudTutorFinger* finger = Finger(); finger && stirable)
        finger->Circular(Centre(), hintRadius, HintSpeed);
}

Platform::Vec2 KivKitchenStirPage::Centre() const {
    return stirable ? stirable->GetTransform().Position().XY() : GetTransform().Position().XY();
}

}  // namespace Kiv::Food::Kitchen
