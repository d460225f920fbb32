/*
 * Sends a tap to the controller as a topping choice and fades the item while the controller's
 * choice matches its id. The tap itself changes no alpha; the subscription does, so the item
 * chosen before also returns to full alpha.
 */
#include "pizza/KPGameScrollToppingItem.h"

#include "engine/SpriteRendererExtensions.h"
#include "engine/StringExt.h"
#include "pizza/KPGameController.h"
#include "platform/scene/SceneObject.h"

namespace Kiv::Pizza {

void KPGameScrollToppingItem::OnTap() {
    if (_gc) _gc->SelectTopping(id);
}

void KPGameScrollToppingItem::SetIsSelected(bool flag) {
    _isSelected = flag;
    if (_renderer) Zorvel::SpriteRendererExtensions::SetAlpha(*_renderer, flag ? SelectedAlpha : 1);
}

void KPGameScrollToppingItem::InitGameObject(Food::KivFoodGameController& gc) {
    _renderer = GetComponent<Platform::SpriteRenderer>();
    _gc = gc.As<KPGameController>();
    if (!_gc) return;
    _gc->SelectedTopping.Subscribe(
        [this](const std::string& chosen) { SetIsSelected(Zorvel::StringExt::CompareStandard(chosen, id)); });
}

}  // namespace Kiv::Pizza
