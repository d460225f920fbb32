#pragma once

#include "food/KivFoodGamePageBase.h"
#include "pizza/KPGamePizza.h"
#include "pizza/KPGameShape.h"
#include "pizza/KPGameShapingSelect.h"
#include "platform/scene/Transform.h"

namespace Kiv::Pizza {

// The second page: the tray of shapes slides up; once a shape is chosen the finger shows the dough, and
// the shape may change until the dough is first touched, when the tray goes away. When the pizza has
// its shape the outline leaves to the left, then the pizza to the right, and the game moves on.
class KPGamePageShaping : public Food::KivFoodGamePageBase {
    PLATFORM_COMPONENT(KPGamePageShaping, Food::KivFoodGamePageBase)

    KPGameShape* shaper = nullptr;
    KPGamePizza* pizza = nullptr;
    KPGameShapingSelect* selectShape = nullptr;
    Platform::Transform* leftPos = nullptr;
    Platform::Transform* rightPos = nullptr;

    static void Fields(Platform::FieldList<KPGamePageShaping>& f) {
        f.Add("shaper", &KPGamePageShaping::shaper);
        f.Add("pizza", &KPGamePageShaping::pizza);
        f.Add("selectShape", &KPGamePageShaping::selectShape);
        f.Add("leftPos", &KPGamePageShaping::leftPos);
        f.Add("rightPos", &KPGamePageShaping::rightPos);
    }

    void InitGameObject(Food::KivFoodGameController& gc) override;
    void OnShow() override;

    bool IsFirstTapDone() const { return _isFirstTap; }

private:
    void HintDough();
    void OnFirstTap();
    void Leave();

    bool _isFirstTap = false;
    bool _hinted = false;
};

}  // namespace Kiv::Pizza
