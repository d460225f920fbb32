#include "food/kitchen/KivKitchenLadlePage.h"

#include "platform/core/Log.h"
#include "platform/scene/SceneObject.h"

namespace Kiv::Food::Kitchen {

namespace {

// The hint's curve bows upwards between the ladle and where it goes.
const Platform::Vec2 HintBow{0, 3};

}  // namespace

void KivKitchenLadlePage::InitGameObject(KivFoodGameController& gc) {
    KivKitchenPage::InitGameObject(gc);
    if (!ladle || !ladle->scoopable || !ladle->scoopTarget) {
        Platform::Log::ErrorOnce("ladle page " + Object().Path() +
                                 " needs its ladle, with a pot and a plate");
        return;
    }
    ladle->OnStartDrag += [this] { HideFinger(); };
    ladle->IsFilled.Subscribe([this](bool) {
        if (Object().IsActiveInHierarchy() && !ladle->IsDone.Value()) HintNext();
    });
    // Done, the ladle goes back to where it lay, so that the full plate is in sight.
    ladle->IsDone.Subscribe([this](bool done) {
        if (!done) return;
        ladle->MoveBackToInitPos();
        Finish(ladle->scoopTarget->GetTransform().Position().XY());
    });
}

void KivKitchenLadlePage::OnShow() {
    KivKitchenPage::OnShow();
    if (ladle && ladle->scoopable && ladle->scoopTarget && !ladle->IsDone.Value()) HintNext();
}

void KivKitchenLadlePage::HintNext() {
    const Platform::Component& to = ladle->IsFilled.Value()
                                        ? static_cast<const Platform::Component&>(*ladle->scoopTarget)
                                        : *ladle->scoopable;
    MoveFinger(ladle->GetTransform().Position().XY(), to.GetTransform().Position().XY(), HintBow);
}

}  // namespace Kiv::Food::Kitchen
