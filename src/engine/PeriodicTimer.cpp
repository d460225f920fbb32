/*
 * Restarts a one-shot countdown from its own OnDone until the repeat count is used up.
 */
#include "engine/PeriodicTimer.h"

namespace Zorvel::Chrono {

PeriodicTimer::PeriodicTimer(float duration, int repeat, std::function<void()> callback)
    : _callback(std::move(callback)), _timer(duration), _repeat(repeat) {
    // Registers this object's address, so the object must stay where it was built.
    _timer.OnDone.Add({this, &PeriodicTimer::OnTimerDone});
}

void PeriodicTimer::OnTimerDone() {
    if (_repeat < 0 || _counter < _repeat) {
        if (_callback) _callback();
        _timer.Reset();
    }
    ++_counter;
}

}  // namespace Zorvel::Chrono
