#pragma once

#include "engine/CallbackList.h"
#include "food/KivFoodGameScrollItemBase.h"

namespace Kiv::Food::Kitchen {

// One choice on a page of the showroom's paged panel; a tap is handed to whoever listens.
class KivKitchenPanelItem : public KivFoodGameScrollItemBase {
    PLATFORM_COMPONENT(KivKitchenPanelItem, KivFoodGameScrollItemBase)

    CallbackList<KivKitchenPanelItem&> OnTapped;

    void OnTap() override { OnTapped.Raise(*this); }
};

}  // namespace Kiv::Food::Kitchen
