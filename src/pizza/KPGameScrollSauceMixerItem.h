#pragma once

#include "food/IGameObject.h"
#include "ui/KivHudScrollItemBase.h"

namespace Kiv::Pizza {

class KPGameController;

// A sauce ingredient on the sauce page's strip: a tap chooses it for the sauce (its id is a sauce
// ingredient of the controller's catalogue).
class KPGameScrollSauceMixerItem : public KivHudScrollItemBase, public Food::IGameObject {
    PLATFORM_COMPONENT(KPGameScrollSauceMixerItem, KivHudScrollItemBase)

    void OnTap() override;

    void PreInitGameObject(Food::KivFoodGameController&) override {}
    void InitGameObject(Food::KivFoodGameController& gc) override;
    void UpdateGameObject(float) override {}

private:
    KPGameController* _gc = nullptr;
};

}  // namespace Kiv::Pizza
