/*
 * Watches the grater while it is dragged and ends the page once enough pieces lie on the target. A
 * drag hides the finger, and letting go too early brings the hint back. The ending waits on a
 * timer that UpdateGameObject has to feed.
 */
#include "food/kitchen/KivKitchenGratePage.h"

#include "food/KivFoodGameController.h"
#include "platform/core/Log.h"
#include "platform/scene/SceneObject.h"
#include "ui/KivHudTutorFinger.h"

namespace Kiv::Food::Kitchen {

void KivKitchenGratePage::InitGameObject(KivFoodGameController& gc) {
    KivKitchenPage::InitGameObject(gc);
    if (!grater || !target) {
        Platform::Log::ErrorOnce("grate page " + Object().Path() + " needs its grater and target");
        return;
    }
    grater->OnStartDrag += [this] { HideFinger(); };
    grater->OnEndDrag += [this] {
        if (!target->IsDone.Value()) Hint();
    };
    // Counted on every drag step, not on release: with the default 12, eleven pieces change
    // nothing and the twelfth ends the grating under the finger.
    grater->OnDragging += [this] {
        if (!target->IsDone.Value() && static_cast<int>(target->Pieces().size()) >= piecesEnough) Enough();
    };
}

void KivKitchenGratePage::OnShow() {
    KivKitchenPage::OnShow();
    Hint();
}

void KivKitchenGratePage::Hint() {
    // OnShow calls this even when InitGameObject gave up for want of a part, so the test is
    // repeated here.
    if (!grater || !target) return;
    MoveFinger(grater->GetTransform().Position().XY(), target->GetTransform().Position().XY(), {0, 2});
}

// The cheese is shown whole at once; a moment later it melts and the page is done.
void KivKitchenGratePage::Enough() {
    target->ForceDone();
    grater->MoveBackToInitPos();
    _melt.emplace(durationMelt);
    _melt->OnDone += [this] {
        _melt.reset();
        target->Melt();
        Finish(target->GetTransform().Position().XY());
    };
}

void KivKitchenGratePage::UpdateGameObject(float dt) {
    KivKitchenPage::UpdateGameObject(dt);
    if (_melt) _melt->UpdateTimer(dt);
}

}  // namespace Kiv::Food::Kitchen
