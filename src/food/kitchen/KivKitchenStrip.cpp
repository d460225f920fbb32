/*
 * Starts the strip's scroll snapping with the engine and render camera of the controller.
 */
#include "food/kitchen/KivKitchenStrip.h"

#include "food/KivFoodGameController.h"

namespace Kiv::Food::Kitchen {

void KivKitchenStrip::InitGameObject(KivFoodGameController& gc) {
    InitScrollSnap(gc.Engine(), gc.renderCamera);
}

}  // namespace Kiv::Food::Kitchen
