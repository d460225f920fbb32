#pragma once

#include "food/KivFoodGameFryingIngredBase.h"

namespace Kiv::Food {

// A plain frying ingredient: it flies into the pan and lies there cooked.
class KivFoodGameFryingIngred : public KivFoodGameFryingIngredBase {
    PLATFORM_COMPONENT(KivFoodGameFryingIngred, KivFoodGameFryingIngredBase)

    void MoveToPan(KivFoodGameFryingPan& pan, std::function<void()> onDone) override;
    void ForceDone() override;
};

}  // namespace Kiv::Food
