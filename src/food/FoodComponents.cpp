/*
 * Fills a component registry with the food game's types in one straight pass, with no branches and
 * no state of its own. The registry goes first to the services layer, then takes the food and
 * kitchen types, one Add call for each. A new component needs its header included above and an Add
 * call below. Without the call the code can still build, but this function does not register the
 * type.
 */
#include "food/FoodComponents.h"

#include "food/KivFoodBtnRateUs.h"
#include "food/KivFoodGameBg.h"
#include "food/KivFoodGameBiteable.h"
#include "food/KivFoodGameBowl.h"
#include "food/KivFoodGameBowlMixLiquid.h"
#include "food/KivFoodGameButton.h"
#include "food/KivFoodGameChopContainer.h"
#include "food/KivFoodGameChoppable.h"
#include "food/KivFoodGameCommonStirable.h"
#include "food/KivFoodGameController.h"
#include "food/KivFoodGameDough.h"
#include "food/KivFoodGameDoughPeel.h"
#include "food/KivFoodGameDraggable.h"
#include "food/KivFoodGameFryingIngred.h"
#include "food/KivFoodGameFryingIngredBase.h"
#include "food/KivFoodGameFryingIngredPourable.h"
#include "food/KivFoodGameFryingPan.h"
#include "food/KivFoodGameGratter.h"
#include "food/KivFoodGameGratterPiece.h"
#include "food/KivFoodGameGratterTarget.h"
#include "food/KivFoodGameIceMachine.h"
#include "food/KivFoodGameIngredGroup.h"
#include "food/KivFoodGameKnife.h"
#include "food/KivFoodGameLaddle.h"
#include "food/KivFoodGameObjectBase.h"
#include "food/KivFoodGamePageBase.h"
#include "food/KivFoodGamePourable.h"
#include "food/KivFoodGamePourableEgg.h"
#include "food/KivFoodGamePourableScheduler.h"
#include "food/KivFoodGameRollingPin.h"
#include "food/KivFoodGameScoopTarget.h"
#include "food/KivFoodGameScoopable.h"
#include "food/KivFoodGameScrollItemBase.h"
#include "food/KivFoodGameScrollItemGroup.h"
#include "food/KivFoodGameScrollSnap.h"
#include "food/KivFoodGameScrollTopping.h"
#include "food/KivFoodGameScrollable.h"
#include "food/KivFoodGameScrollToppingItem.h"
#include "food/KivFoodGameStirrerBase.h"
#include "food/KivFoodGameStove.h"
#include "food/KivFoodGameToppingTarget.h"
#include "food/KivFoodGameToppingTargetItem.h"
#include "food/KivFoodSystem.h"
#include "food/kitchen/KivKitchenBitePage.h"
#include "food/kitchen/KivKitchenButtonsPage.h"
#include "food/kitchen/KivKitchenChopPage.h"
#include "food/kitchen/KivKitchenFryPage.h"
#include "food/kitchen/KivKitchenGratePage.h"
#include "food/kitchen/KivKitchenIcePage.h"
#include "food/kitchen/KivKitchenLadlePage.h"
#include "food/kitchen/KivKitchenPage.h"
#include "food/kitchen/KivKitchenPanelItem.h"
#include "food/kitchen/KivKitchenPanelPage.h"
#include "food/kitchen/KivKitchenPeelPage.h"
#include "food/kitchen/KivKitchenPourPage.h"
#include "food/kitchen/KivKitchenRollPage.h"
#include "food/kitchen/KivKitchenShowroom.h"
#include "food/kitchen/KivKitchenStirPage.h"
#include "food/kitchen/KivKitchenStovePage.h"
#include "food/kitchen/KivKitchenStrip.h"
#include "food/kitchen/KivKitchenStripItem.h"
#include "food/kitchen/KivKitchenStripPage.h"
#include "food/kitchen/KivKitchenToppingPage.h"
#include "services/ServicesComponents.h"

namespace Kiv::Food {

// The registry is only borrowed for the length of the call, and this function itself keeps no
// reference to it. It also returns nothing, so a caller gets no count or status back.
void RegisterFoodComponents(Platform::ComponentRegistry& registry) {
    // The layers this one stands on first, so one call registers every type its scenes can use.
    Kiv::RegisterServicesComponents(registry);
    // From here on the types are this layer's own. Each is passed as a template argument, so a
    // class that is renamed or removed elsewhere stops the build at its line until the list is
    // brought up to date.
    registry.Add<KivFoodSystem>();
    registry.Add<KivFoodGameController>();
    // This type and KivFoodGameObjectBase have entries of their own, like the more specific types
    // below, so removing another type's line leaves these two calls in place.
    registry.Add<KivFoodGamePageBase>();
    registry.Add<KivFoodGameObjectBase>();
    registry.Add<KivFoodGameDraggable>();
    registry.Add<KivFoodGameButton>();
    registry.Add<KivFoodBtnRateUs>();
    registry.Add<KivFoodGameBg>();
    registry.Add<KivFoodGameCommonStirable>();
    // No include above carries the name of this class or of the next one, so search for their
    // declarations by class name, not by file name.
    registry.Add<KivFoodGameCircularStirrer>();
    registry.Add<KivFoodGameHorizontalStirrer>();
    registry.Add<KivFoodGameStove>();
    registry.Add<KivFoodGameDoughPeel>();
    registry.Add<KivFoodGameGratter>();
    registry.Add<KivFoodGameGratterTarget>();
    registry.Add<KivFoodGameGratterPiece>();
    registry.Add<KivFoodGameBiteable>();
    registry.Add<KivFoodGamePourable>();
    registry.Add<KivFoodGamePourableEgg>();
    registry.Add<KivFoodGamePourableScheduler>();
    registry.Add<KivFoodGameBowl>();
    registry.Add<KivFoodGameBowlMixLiquid>();
    // Ladle and scoop, ice machine, topping strip and target.
    registry.Add<KivFoodGameLaddle>();
    registry.Add<KivFoodGameScoopable>();
    registry.Add<KivFoodGameScoopTarget>();
    registry.Add<KivFoodGameIceMachine>();
    registry.Add<KivFoodGameScrollToppingItem>();
    registry.Add<KivFoodGameScrollTopping>();
    registry.Add<KivFoodGameToppingTargetItem>();
    registry.Add<KivFoodGameToppingTarget>();
    // The kitchen showroom.
    registry.Add<Kitchen::KivKitchenShowroom>();
    // The kitchen types are declared in a namespace called Kitchen, not directly in Kiv::Food, so
    // they need the prefix that the food types do without.
    registry.Add<Kitchen::KivKitchenPage>();
    registry.Add<Kitchen::KivKitchenStrip>();
    registry.Add<Kitchen::KivKitchenStripItem>();
    registry.Add<Kitchen::KivKitchenStripPage>();
    registry.Add<Kitchen::KivKitchenButtonsPage>();
    registry.Add<Kitchen::KivKitchenStirPage>();
    registry.Add<Kitchen::KivKitchenStovePage>();
    registry.Add<Kitchen::KivKitchenPeelPage>();
    registry.Add<Kitchen::KivKitchenGratePage>();
    registry.Add<Kitchen::KivKitchenBitePage>();
    registry.Add<Kitchen::KivKitchenPourPage>();
    // Rolling, chopping and frying, with their showroom stations.
    registry.Add<KivFoodGameRollingPin>();
    registry.Add<KivFoodGameDough>();
    registry.Add<KivFoodGameKnife>();
    registry.Add<KivFoodGameChoppable>();
    registry.Add<KivFoodGameChopContainer>();
    registry.Add<KivFoodGameIngredGroup>();
    // This base type is registered alongside the two frying ingredient types that follow. That is
    // not so for every included header: KivFoodGameStirrerBase.h and KivFoodGameScrollItemBase.h
    // have no Add call for a type of the same name, so an include alone does not show that a type
    // is registered.
    registry.Add<KivFoodGameFryingIngredBase>();
    registry.Add<KivFoodGameFryingIngred>();
    registry.Add<KivFoodGameFryingIngredPourable>();
    registry.Add<KivFoodGameFryingPan>();
    // These three stations sit next to the game types they go with, outside the showroom block
    // above, so that block is not the full list of kitchen pages.
    registry.Add<Kitchen::KivKitchenRollPage>();
    registry.Add<Kitchen::KivKitchenChopPage>();
    registry.Add<Kitchen::KivKitchenFryPage>();
    // The paged panel, with the showroom's stations for the ladle, the ice machine, the toppings and
    // the panel.
    registry.Add<KivFoodGameScrollable>();
    registry.Add<KivFoodGameScrollItemGroup>();
    registry.Add<KivFoodGameScrollSnap>();
    registry.Add<Kitchen::KivKitchenPanelItem>();
    // The ladle, ice machine and topping stations stand apart from their game types, which are
    // registered before the showroom block. Whoever adds or removes one of these stations has to
    // look in both places.
    registry.Add<Kitchen::KivKitchenLadlePage>();
    registry.Add<Kitchen::KivKitchenIcePage>();
    registry.Add<Kitchen::KivKitchenToppingPage>();
    registry.Add<Kitchen::KivKitchenPanelPage>();
}

}  // namespace Kiv::Food
