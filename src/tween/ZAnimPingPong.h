#pragma once

#include <optional>

#include "engine/CallbackList.h"
#include "engine/ObservableTimer.h"
#include "tween/PingPongOptions.h"
#include "tween/ReplaceWatch.h"

namespace Zorvel::Tween {

// A value that runs linearly from From to To and back, one leg at a time. Count counts single legs:
// 1 = there, 2 = there and back (0 behaves as 1); -1 never ends. Each leg's end value is reported twice
// in its last frame: once as the leg's own end, once as the turn (or the finish).
class ZAnimPingPong {
public:
    CallbackList<float> Current;  // the value
    CallbackList<> OnDone;        // every leg played
    CallbackList<> OnSwitch;      // the motion reversed

    ZAnimPingPong(float f, float t, float duration, int count = -1);
    explicit ZAnimPingPong(const PingPongOptions& options);

    // Advances whichever runs: the start wait or the current leg.
    void Update(float dt);
    bool IsDone() const { return !_timer.has_value(); }

    // Update with the events handed to sink (Current(v), Done(), Switch(), each answering whether the
    // owner still exists) instead of the callback lists: how an owning motion listens without callbacks
    // that point at itself. Returns false when the owner went away.
    template <typename Sink>
    bool Advance(float dt, Sink& sink);

private:
    float LegProgress() const;
    float FarEnd() const { return _options.GetCurrent(_isBackwards ? 0.f : 1.f); }
    bool Finishes() const { return _options.Count != -1 && _counter >= _options.Count; }

    PingPongOptions _options;
    int _counter = 0;
    bool _isBackwards = false;
    std::optional<Chrono::ObservableTimer> _timer;
    bool _waiting = false;  // the timer is the start wait, not a leg
    ReplaceWatch _watch;
};

template <typename Sink>
bool ZAnimPingPong::Advance(float dt, Sink& sink) {
    if (!_timer) return true;
    bool running = _timer->UpdateTimer(dt);
    if (_waiting) {
        if (!running) {
            _waiting = false;
            _timer->Reset(_options.Duration);
        }
        return true;
    }
    if (running) {
        float p = LegProgress();
        return sink.Current(_options.GetCurrent(_isBackwards ? 1.f - p : p));
    }
    // The leg's timer has run out; leftover time is dropped.
    float farEnd = FarEnd();
    if (!sink.Current(farEnd)) return false;
    if (_options.Count != -1) ++_counter;
    if (Finishes()) {
        _timer.reset();
        if (!sink.Current(farEnd)) return false;
        return sink.Done();
    }
    if (!sink.Current(farEnd)) return false;
    _isBackwards = !_isBackwards;
    _timer->Reset(_options.Duration);  // the next leg's first value comes with the next update
    return sink.Switch();
}

}  // namespace Zorvel::Tween
