#pragma once

#include "ui/KivHudScrollGroup.h"

namespace Kiv::Food {

class KivFoodGameController;
class KivFoodGameScrollItemBase;

// One page of a food-game panel: it lays its active items out in rows centred on the page (as a strip's
// group does), passes presses on to them and glides to where the panel snaps it.
class KivFoodGameScrollItemGroup : public KivHudScrollGroup {
    PLATFORM_COMPONENT(KivFoodGameScrollItemGroup, KivHudScrollGroup)

    using KivHudScrollGroup::InitGroup;
    // Collects the page's active items in scene order, starts each, and lays them out.
    virtual void InitGroup(KivFoodGameController& gc, int idx);
};

}  // namespace Kiv::Food
