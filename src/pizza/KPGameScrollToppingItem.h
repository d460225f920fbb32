#pragma once

#include "food/IGameObject.h"
#include "platform/render/SpriteRenderer.h"
#include "ui/KivHudScrollItemBase.h"

namespace Kiv::Pizza {

class KPGameController;

// A topping on the decorating page's strip: a tap chooses it (again, when it is already chosen, which
// starts its pictures from the first). The chosen item is drawn a little faded.
class KPGameScrollToppingItem : public KivHudScrollItemBase, public Food::IGameObject {
    PLATFORM_COMPONENT(KPGameScrollToppingItem, KivHudScrollItemBase)

    // The alpha of the chosen item.
    static constexpr float SelectedAlpha = 0.7f;

    void OnTap() override;

    bool IsSelected() const { return _isSelected; }
    void SetIsSelected(bool flag);

    void PreInitGameObject(Food::KivFoodGameController&) override {}
    void InitGameObject(Food::KivFoodGameController& gc) override;
    void UpdateGameObject(float) override {}

private:
    bool _isSelected = false;
    KPGameController* _gc = nullptr;
    Platform::SpriteRenderer* _renderer = nullptr;
};

}  // namespace Kiv::Pizza
