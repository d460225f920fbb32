#pragma once

#include <functional>

#include "engine/ObservableTimer.h"

namespace Zorvel::Chrono {

// Calls a callback every `duration` seconds, `repeat` times in all (never for 0, for ever when
// negative), each time before the next countdown starts.
class PeriodicTimer {
public:
    PeriodicTimer(float duration, int repeat, std::function<void()> callback);
    PeriodicTimer(float duration, std::function<void()> callback)
        : PeriodicTimer(duration, -1, std::move(callback)) {}
    PeriodicTimer(const PeriodicTimer&) = delete;
    PeriodicTimer& operator=(const PeriodicTimer&) = delete;

    void Update(float dt) { _timer.UpdateTimer(dt); }
    int Counter() const { return _counter; }

private:
    void OnTimerDone();

    std::function<void()> _callback;
    ObservableTimer _timer;
    int _repeat;
    int _counter = 0;
};

}  // namespace Zorvel::Chrono
