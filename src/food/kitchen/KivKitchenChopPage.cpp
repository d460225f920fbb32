/*
 * Links a chopping board and a knife to the page: picking up the knife hides the hint finger, and
 * the board turning done finishes the page. Without either of them the page reports an error and
 * hooks up nothing.
 */
#include "food/kitchen/KivKitchenChopPage.h"

#include "platform/core/Log.h"
#include "platform/scene/SceneObject.h"

namespace Kiv::Food::Kitchen {

void KivKitchenChopPage::InitGameObject(KivFoodGameController& gc) {
    KivKitchenPage::InitGameObject(gc);
    if (!board || !knife) {
        Platform::Log::ErrorOnce("chop page " + Object().Path() + " needs its board and knife");
        return;
    }
    knife->OnStartDrag += [this] { HideFinger(); };
    board->IsDone.Subscribe([this](bool done) {
        if (done) Chopped();
    });
}

void KivKitchenChopPage::OnShow() {
    KivKitchenPage::OnShow();
    if (!board || !knife || !board->chopPos) return;
    // The board is prepared only at the first showing, so coming back to the page does not prepare
    // another chop.
    if (!_isStarted) {
        _isStarted = true;
        board->PrepNextChop();
    }
    MoveFinger(knife->GetTransform().Position().XY(), board->chopPos->Position().XY() + Platform::Vec2(0, 1),
               {0, 2});
}

void KivKitchenChopPage::Chopped() {
    knife->MoveBackToInitPos([this] { knife->ShowSide(); });
    Finish(board->chopPos->Position().XY());
}

}  // namespace Kiv::Food::Kitchen
