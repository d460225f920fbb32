#include "tween/ZSmoothPingPong.h"

namespace Zorvel::Tween {

// Receives the swing's events while the smooth ping-pong advances it.
struct SwingListener {
    ZSmoothPingPong& owner;

    bool Current(float v) {
        owner._cur = v;
        return RaiseWatched(owner._watch, owner.Current, v);
    }
    bool Done() {
        owner.EaseOut();
        return true;
    }
    bool Switch() { return true; }
};

ZSmoothPingPong::ZSmoothPingPong(const InitOptions& initOptions, const PingPongOptions& options)
    : _options(options), _initOptions(initOptions) {
    _smoother.emplace(Timing(options.Duration * 0.5f, initOptions.Delay), initOptions.Value, options.From,
                      true);
}

ZSmoothPingPong::ZSmoothPingPong(float initValue, const PingPongOptions& options)
    : ZSmoothPingPong(InitOptions{0.f, initValue}, options) {}

void ZSmoothPingPong::Update(float dt) {
    if (_pingPong) {
        SwingListener listener{*this};
        if (!_pingPong->Advance(dt, listener)) return;
    }
    if (_smoother) RunSmoother(dt);
}

void ZSmoothPingPong::EaseOut() {
    _easingOut = true;
    _smoother.emplace(Timing(_options.Duration * 0.5f), _cur, _initOptions.Value, true);
}

void ZSmoothPingPong::RunSmoother(float dt) {
    if (!_smoother->Run(dt)) return;
    float value = _smoother->Lerp();
    if (_smoother->IsPlaying()) {
        Current.Raise(value);
        return;
    }
    _smoother.reset();
    if (!_easingOut) {
        // The ease-in's last value comes just after the swing was created.
        _pingPong.emplace(_options);
        Current.Raise(value);
        return;
    }
    // As for every interpolation, OnDone comes before the final value; OnDone may drop this object.
    CallbackList<float> listeners = Current;
    if (RaiseWatched(_watch, OnDone)) {
        Current.Raise(value);
    } else {
        listeners.Raise(value);
    }
}

}  // namespace Zorvel::Tween
