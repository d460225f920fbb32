/*
 * Passes a tap on this strip item to the game controller, which receives its id as the dough
 * ingredient.
 */
#include "pizza/KPGameScrollDoughMixerItem.h"

#include "pizza/KPGameController.h"

namespace Kiv::Pizza {

void KPGameScrollDoughMixerItem::OnTap() {
    if (_controller) _controller->SelectDoughIngred(id);
}

void KPGameScrollDoughMixerItem::InitGameObject(Food::KivFoodGameController& gc) {
    _controller = gc.As<KPGameController>();
}

}  // namespace Kiv::Pizza
