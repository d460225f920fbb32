/*
 * Keeps one smooth ping-pong at a time and writes its value to the target's rotation. Each
 * ping-pong waits out the rest as its own delay, and its end starts the next through Next, so the
 * cycle lasts until Stop drops it. The target is held by pointer and must outlive the wiggle.
 */
#include "tween/ZWiggle.h"

#include "engine/FloatExt.h"
#include "engine/TransformExt.h"

namespace Zorvel::Tween {

void ZWiggle::Start(Platform::Transform& target, const Options& options) {
    _target = &target;
    _options = options;
    Next();
}

void ZWiggle::Stop() {
    _swing.reset();
    if (_target) TransformExt::SetRotation(*_target, 0);
}

void ZWiggle::Update(float dt) {
    if (_swing) _swing->Update(dt);
}

void ZWiggle::Next() {
    PingPongOptions swing;
    swing.From = -_options.Angle;
    swing.To = _options.Angle;
    swing.Duration = _options.Leg;
    swing.Count = _options.Legs;
    // Equal bounds, or a minimum above the maximum, give MinRest with no random pick.
    const float rest = _options.MinRest < _options.MaxRest
                           ? FloatExt::Random(_options.MinRest, _options.MaxRest)
                           : _options.MinRest;
    _swing.emplace(ZSmoothPingPong::InitOptions{rest, 0.f}, swing);
    _swing->Current += [this](float degrees) { TransformExt::SetRotation(*_target, degrees); };
    // Starting the next wiggle replaces this one from inside its own end callback, which it allows.
    _swing->OnDone += [this] { Next(); };
}

}  // namespace Zorvel::Tween
