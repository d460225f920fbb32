#include "food/KivFoodGameScrollItemGroup.h"

#include "food/KivFoodGameScrollItemBase.h"

namespace Kiv::Food {

void KivFoodGameScrollItemGroup::InitGroup(KivFoodGameController& gc, int idx) {
    // The strip's group collects and lays out; the panel's items are started by the game controller.
    KivHudScrollGroup::InitGroup(nullptr, idx);
    for (KivHudScrollItemBase* item : Items())
        if (auto* foodItem = dynamic_cast<KivFoodGameScrollItemBase*>(item)) foodItem->InitItem(gc);
}

}  // namespace Kiv::Food
