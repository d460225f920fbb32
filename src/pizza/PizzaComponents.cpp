#include "pizza/PizzaComponents.h"

#include "food/FoodComponents.h"
#include "pizza/KPCameraFitter.h"
#include "pizza/KPMenuBtnPlay.h"
#include "pizza/KPMenuController.h"
#include "pizza/KPMenuObjectAnimShow.h"
#include "pizza/KPMenuObjectTap.h"
#include "pizza/KPMenuScreenMain.h"
#include "pizza/KPMenuSpriteLabel.h"
#include "pizza/KPMoreGames.h"
#include "pizza/KPSystem.h"

namespace Kiv::Pizza {

void RegisterPizzaComponents(Platform::ComponentRegistry& registry) {
    // The layers this one stands on first, so one call registers every type its scenes can use.
    Kiv::Food::RegisterFoodComponents(registry);
    registry.Add<KPSystem>();
    registry.Add<KPMenuController>();
    registry.Add<KPMenuScreenMain>();
    registry.Add<KPMenuBtnPlay>();
    registry.Add<KPMenuObjectAnimShow>();
    registry.Add<KPMenuObjectTap>();
    registry.Add<KPMenuSpriteLabel>();
    registry.Add<KPMoreGames>();
    registry.Add<KPCameraFitter>();
}

}  // namespace Kiv::Pizza
