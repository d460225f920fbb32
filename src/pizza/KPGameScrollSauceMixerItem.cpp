/*
 * Passes a tap on this strip item to the game controller as a choice of sauce ingredient.
 */
#include "pizza/KPGameScrollSauceMixerItem.h"

#include "pizza/KPGameController.h"

namespace Kiv::Pizza {

void KPGameScrollSauceMixerItem::OnTap() {
    if (_gc) _gc->SelectSauceIngred(id);
}

void KPGameScrollSauceMixerItem::InitGameObject(Food::KivFoodGameController& gc) {
    _gc = gc.As<KPGameController>();
}

}  // namespace Kiv::Pizza
