#pragma once

#include "engine/CallbackList.h"
#include "food/IGameObject.h"
#include "ui/KivHudScrollSnap.h"

namespace Kiv::Food::Kitchen {

class KivKitchenStripItem;

// The showroom's strip of choices: a game object that the controller starts and advances, and that
// tells its owner which item was tapped.
class KivKitchenStrip : public KivHudScrollSnap, public IGameObject {
    PLATFORM_COMPONENT(KivKitchenStrip, KivHudScrollSnap)

    CallbackList<KivKitchenStripItem&> OnTapItem;

    void PreInitGameObject(KivFoodGameController&) override {}
    void InitGameObject(KivFoodGameController& gc) override;
    void UpdateGameObject(float dt) override { UpdateScrollSnap(dt); }
};

}  // namespace Kiv::Food::Kitchen
