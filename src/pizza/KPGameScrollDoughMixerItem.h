#pragma once

#include "food/IGameObject.h"
#include "ui/KivHudScrollItemBase.h"

namespace Kiv::Pizza {

class KPGameController;

// A flavour on the dough page's strip: a tap chooses it for the dough (its id is a dough ingredient of
// the controller's catalogue).
class KPGameScrollDoughMixerItem : public KivHudScrollItemBase, public Food::IGameObject {
    PLATFORM_COMPONENT(KPGameScrollDoughMixerItem, KivHudScrollItemBase)

    void OnTap() override;

    void PreInitGameObject(Food::KivFoodGameController&) override {}
    void InitGameObject(Food::KivFoodGameController& gc) override;
    void UpdateGameObject(float) override {}

private:
    KPGameController* _controller = nullptr;
};

}  // namespace Kiv::Pizza
