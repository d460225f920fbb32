#include "pizza/KPMenuBtnPlay.h"

#include "engine/TransformExt.h"
#include "pizza/KPMenuController.h"
#include "pizza/KPMenuObjectAnimShow.h"

namespace Kiv::Pizza {

namespace {

// The wiggle: rest 1.5 s, ease to -10 degrees, four legs of 0.2 s between -10 and 10, ease back to 0.
constexpr float WiggleDelay = 1.5f;
constexpr float WiggleAngle = 10;
constexpr float WiggleLeg = 0.2f;
constexpr int WiggleLegs = 4;

}  // namespace

void KPMenuBtnPlay::InitBtn(KPMenuController& controller) {
    InitTappable(controller.renderCamera);
    AddScaleListener(0.95f, 1);
    OnStartTap += [this](const Platform::PointerEventData&) { StopShake(); };
    OnEndInside += [&controller](const Platform::PointerEventData&) { controller.ToSceneGame(); };
    OnEndOutside += [this](const Platform::PointerEventData&) { Shake(); };
    if (animShow) animShow->OnDone += [this] { Shake(); };
}

void KPMenuBtnPlay::UpdateBtn(float dt) {
    if (_twShake) _twShake->Update(dt);
}

void KPMenuBtnPlay::Shake() {
    Zorvel::Tween::PingPongOptions options;
    options.From = -WiggleAngle;
    options.To = WiggleAngle;
    options.Duration = WiggleLeg;
    options.Count = WiggleLegs;
    _twShake.emplace(Zorvel::Tween::ZSmoothPingPong::InitOptions{WiggleDelay, 0.f}, options);
    _twShake->Current +=
        [this](float degrees) { Zorvel::TransformExt::SetRotation(GetTransform(), degrees); };
    // Starting the next wiggle replaces this one from inside its own end callback, which it allows.
    _twShake->OnDone += [this] { Shake(); };
}

void KPMenuBtnPlay::StopShake() {
    _twShake.reset();
    Zorvel::TransformExt::SetRotation(GetTransform(), 0);
}

}  // namespace Kiv::Pizza
