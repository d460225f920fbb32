#include "pizza/KPMenuObjectTap.h"

#include "engine/TransformExt.h"
#include "pizza/KPMenuController.h"
#include "pizza/KPMenuObjectAnimShow.h"

namespace Kiv::Pizza {

namespace {

// The answer: from the picture's tilt, four quick swings of 0.08 s either way, and back.
constexpr float SwingLeg = 0.08f;
constexpr int SwingLegs = 4;

}  // namespace

void KPMenuObjectTap::InitTap(KPMenuController& controller) {
    _controller = &controller;
    if (animShow && animShow->IsFlying()) {
        animShow->OnDone += [this] { Listen(); };
    } else {
        Listen();
    }
}

void KPMenuObjectTap::Listen() {
    if (!Disabled) return;
    _tilt = GetTransform().LocalRotation();
    InitTappable(_controller ? _controller->renderCamera : nullptr);
    OnStartTap += [this](const Platform::PointerEventData&) { Answer(); };
}

void KPMenuObjectTap::UpdateTap(float dt) {
    if (_wiggle) _wiggle->Update(dt);
}

void KPMenuObjectTap::Answer() {
    if (_controller) _controller->PlaySound(sfxTap);
    Zorvel::Tween::PingPongOptions swing;
    swing.From = _tilt - angle;
    swing.To = _tilt + angle;
    swing.Duration = SwingLeg;
    swing.Count = SwingLegs;
    // A poke during a wiggle starts it again from the picture's own tilt.
    _wiggle.emplace(Zorvel::Tween::ZSmoothPingPong::InitOptions{0, _tilt}, swing);
    _wiggle->Current += [this](float degrees) { Zorvel::TransformExt::SetRotation(GetTransform(), degrees); };
    _wiggle->OnDone += [this] { _wiggle.reset(); };
}

}  // namespace Kiv::Pizza
