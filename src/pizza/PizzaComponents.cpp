#include "pizza/PizzaComponents.h"

#include "pizza/KPMenuBtnPlay.h"
#include "pizza/KPMenuController.h"
#include "pizza/KPMenuObjectAnimShow.h"
#include "pizza/KPMenuScreenMain.h"
#include "pizza/KPMenuSpriteLabel.h"
#include "pizza/KPMoreGames.h"
#include "pizza/KPSystem.h"

namespace Kiv::Pizza {

void RegisterPizzaComponents(Platform::ComponentRegistry& registry) {
    registry.Add<KPSystem>();
    registry.Add<KPMenuController>();
    registry.Add<KPMenuScreenMain>();
    registry.Add<KPMenuBtnPlay>();
    registry.Add<KPMenuObjectAnimShow>();
    registry.Add<KPMenuSpriteLabel>();
    registry.Add<KPMoreGames>();
}

}  // namespace Kiv::Pizza
