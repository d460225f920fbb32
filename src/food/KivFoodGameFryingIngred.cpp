/*
 * Sends an ingredient to the pan with dragging switched off, then settles it there through
 * ForceDone.
 */
#include "food/KivFoodGameFryingIngred.h"

#include "food/KivFoodGameFryingPan.h"

namespace Kiv::Food {

void KivFoodGameFryingIngred::MoveToPan(KivFoodGameFryingPan& pan, std::function<void()> onDone) {
    IsPouring.Next(true);
    SetDisabled(true);
    Move(pan.GetTransform().Position().XY(), MoveData(MoveData().Duration, [this, onDone] {
             ForceDone();
             if (onDone) onDone();
         }));
}

void KivFoodGameFryingIngred::ForceDone() {
    RestoreSortingOrder();
    ShowReady();
    SetDisabled(true);
    IsInPan.Next(true);
    // Cleared last, so IsInPan is already true when the pouring ends.
    IsPouring.Next(false);
}

}  // namespace Kiv::Food
