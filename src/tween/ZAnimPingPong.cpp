/*
 * Sets up the ping-pong's timer and connects its stepping to the public callback lists.
 */
#include "tween/ZAnimPingPong.h"

namespace Zorvel::Tween {

namespace {

// Hands the events to the ping-pong's own callback lists.
struct OwnListeners {
    ZAnimPingPong& pingPong;
    ReplaceWatch& watch;

    // A false answer tells Advance that a callback removed the ping-pong, so it returns without
    // touching members.
    bool Current(float v) { return RaiseWatched(watch, pingPong.Current, v); }
    bool Done() { return RaiseWatched(watch, pingPong.OnDone); }
    bool Switch() { return RaiseWatched(watch, pingPong.OnSwitch); }
};

}  // namespace

ZAnimPingPong::ZAnimPingPong(float f, float t, float duration, int count)
    : ZAnimPingPong(PingPongOptions{f, t, duration, 0.f, count}) {}

ZAnimPingPong::ZAnimPingPong(const PingPongOptions& options) : _options(options) {
    // One timer serves both the wait and the legs; Advance resets it to Duration when the wait
    // ends.
    _waiting = _options.Delay > 0;
    _timer.emplace(_waiting ? _options.Delay : _options.Duration);
}

void ZAnimPingPong::Update(float dt) {
    OwnListeners listeners{*this, _watch};
    Advance(dt, listeners);
}

float ZAnimPingPong::LegProgress() const {
    // Needs a live timer; Advance calls this only while a leg is running.
    float length = _timer->Duration();
    return length > 0 ? _timer->CurrentTime() / length : 1.f;
}

}  // namespace Zorvel::Tween
