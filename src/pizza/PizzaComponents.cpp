/*
 * Fills the caller's registry with the pizza game's component types, one Add for each type, and
 * keeps no state of its own. The food layer registers into the same registry first, then the
 * system, menu and game types follow. A new component type needs both its header above and its own
 * Add line in the function; without the Add line this call does not make it known to scene files.
 * Helpers such as KPSlide and KPSpriteArea are plain classes that other code holds as values, not
 * components, so they have no entry.
 */
#include "pizza/PizzaComponents.h"

#include "food/FoodComponents.h"
#include "pizza/KPCameraFitter.h"
#include "pizza/KPGameBowlFlavor.h"
#include "pizza/KPGameBowlStirable.h"
#include "pizza/KPGameBrush.h"
#include "pizza/KPGameController.h"
#include "pizza/KPGameMixBowl.h"
#include "pizza/KPGameMixBowlIngred.h"
#include "pizza/KPGameMixIngred.h"
#include "pizza/KPGamePageBaking.h"
#include "pizza/KPGamePageMakeSauce.h"
#include "pizza/KPGamePageMixing.h"
#include "pizza/KPGamePageDecorPizza.h"
#include "pizza/KPGamePageShaping.h"
#include "pizza/KPGamePan.h"
#include "pizza/KPGamePanIngred.h"
#include "pizza/KPGamePizza.h"
#include "pizza/KPGamePizzaDough.h"
#include "pizza/KPGamePizzaSauce.h"
#include "pizza/KPGamePizzaSlice.h"
#include "pizza/KPGamePizzaSliceGroup.h"
#include "pizza/KPGamePizzaToppings.h"
#include "pizza/KPGameSauce.h"
#include "pizza/KPGameScrollDoughMixerItem.h"
#include "pizza/KPGameScrollSauceMixerItem.h"
#include "pizza/KPGameScrollSnap.h"
#include "pizza/KPGameScrollToppingItem.h"
#include "pizza/KPGameShape.h"
#include "pizza/KPGameShapingSelect.h"
#include "pizza/KPGameShapingSelectItem.h"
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
    // Registered as a type of its own although it extends the food system: the lookup of the two
    // audio managers is in the derived StartSystem, so a scene that needs them has to use this
    // type and not its base.
    registry.Add<KPSystem>();
    registry.Add<KPMenuController>();
    registry.Add<KPMenuScreenMain>();
    registry.Add<KPMenuBtnPlay>();
    registry.Add<KPMenuObjectAnimShow>();
    registry.Add<KPMenuObjectTap>();
    registry.Add<KPMenuSpriteLabel>();
    registry.Add<KPMoreGames>();
    registry.Add<KPGameController>();
    registry.Add<KPGameScrollSnap>();
    registry.Add<KPGameScrollDoughMixerItem>();
    registry.Add<KPGamePageMixing>();
    registry.Add<KPGameMixIngred>();
    registry.Add<KPGameMixBowl>();
    registry.Add<KPGameMixBowlIngred>();
    registry.Add<KPGameBowlFlavor>();
    registry.Add<KPGameBowlStirable>();
    registry.Add<KPGamePageShaping>();
    registry.Add<KPGameShapingSelect>();
    registry.Add<KPGameShapingSelectItem>();
    registry.Add<KPGameShape>();
    registry.Add<KPGamePizzaDough>();
    registry.Add<KPGamePizza>();
    registry.Add<KPGamePageDecorPizza>();
    registry.Add<KPGamePizzaSauce>();
    registry.Add<KPGamePizzaToppings>();
    registry.Add<KPGameBrush>();
    registry.Add<KPGameScrollToppingItem>();
    registry.Add<KPGamePageMakeSauce>();
    registry.Add<KPGamePan>();
    registry.Add<KPGamePanIngred>();
    registry.Add<KPGameSauce>();
    registry.Add<KPGameScrollSauceMixerItem>();
    registry.Add<KPCameraFitter>();
    registry.Add<KPGamePageBaking>();
    registry.Add<KPGamePizzaSliceGroup>();
    registry.Add<KPGamePizzaSlice>();
}

}  // namespace Kiv::Pizza
