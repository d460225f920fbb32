#include "pizza/KPMenuBtnPlay.h"

#include "pizza/KPMenuController.h"
#include "pizza/KPMenuObjectAnimShow.h"

namespace Kiv::Pizza {

namespace {

// The wiggle: rest 1.5 s, ease to -10 degrees, four legs of 0.2 s between -10 and 10, ease back to 0.
constexpr Zorvel::Tween::ZWiggle::Options Wiggle{
    .Angle = 10, .Leg = 0.2f, .Legs = 4, .MinRest = 1.5f, .MaxRest = 1.5f};

}  // namespace

void KPMenuBtnPlay::InitBtn(KPMenuController& controller) {
    InitTappable(controller.renderCamera);
    AddScaleListener(0.95f, 1);
    OnStartTap += [this](const Platform::PointerEventData&) { _wiggle.Stop(); };
    OnEndInside += [&controller](const Platform::PointerEventData&) { controller.ToSceneGame(); };
    OnEndOutside += [this](const Platform::PointerEventData&) { Shake(); };
    if (animShow) animShow->OnDone += [this] { Shake(); };
}

void KPMenuBtnPlay::UpdateBtn(float dt) {
    _wiggle.Update(dt);
}

void KPMenuBtnPlay::Shake() {
    _wiggle.Start(GetTransform(), Wiggle);
}

}  // namespace Kiv::Pizza
