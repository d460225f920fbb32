/*
 * Keeps the game controller, then starts the item through the base's InitItem with null.
 */
#include "food/KivFoodGameScrollItemBase.h"

namespace Kiv::Food {

void KivFoodGameScrollItemBase::InitItem(KivFoodGameController& gc) {
    _gc = &gc;
    KivHudScrollItemBase::InitItem(nullptr);
}

}  // namespace Kiv::Food
