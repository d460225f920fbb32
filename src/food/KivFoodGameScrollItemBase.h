#pragma once

#include "ui/KivHudScrollItemBase.h"

namespace Kiv::Food {

class KivFoodGameController;

// One tappable item on a page of a food-game panel (KivFoodGameScrollSnap). It is pressed, shrunk and
// tapped as a strip item is; the panel's game controller starts it. What a tap does is the derived
// item's business.
class KivFoodGameScrollItemBase : public KivHudScrollItemBase {
    PLATFORM_COMPONENT(KivFoodGameScrollItemBase, KivHudScrollItemBase)

    using KivHudScrollItemBase::InitItem;
    // Remembers the item's own scale, and says once when it has nothing to be pressed by.
    virtual void InitItem(KivFoodGameController& gc);

    KivFoodGameController* GameController() const { return _gc; }

private:
    KivFoodGameController* _gc = nullptr;
};

}  // namespace Kiv::Food
