#include "pizza/KPGameShapingSelectItem.h"

#include "pizza/KPGameController.h"
#include "pizza/KPGameShapingSelect.h"

namespace Kiv::Pizza {

namespace {

// Pressed, a button shrinks to this scale; released, it is back at 1.
constexpr float PressedScale = 0.95f;

}  // namespace

void KPGameShapingSelectItem::InitSelectItem(KPGameShapingSelect& controller) {
    _controller = &controller;
    KPGameController* gc = controller.GameController();
    InitTappable(gc ? gc->renderCamera : nullptr);
    AddScaleListener(PressedScale, 1);
    OnEndInside += [this](const Platform::PointerEventData&) { _controller->OnTapItem(*this); };
}

}  // namespace Kiv::Pizza
