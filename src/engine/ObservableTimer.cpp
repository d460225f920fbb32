#include "engine/ObservableTimer.h"

namespace Zorvel::Chrono {

void ObservableTimer::Reset() {
    _timer.emplace(_duration);
    OnReset.Raise();
}

void ObservableTimer::Reset(float duration) {
    _duration = duration;
    Reset();
}

bool ObservableTimer::UpdateTimer(float dt) {
    if (!_timer) return false;
    if (_timer->UpdateTimer(dt)) {
        Progress.Raise(_timer->GetPercentage());
        return true;
    }
    // Dropped before the callbacks run, so an OnDone callback may Reset() the timer to run it again.
    _timer.reset();
    Progress.Raise(1.0f);
    OnDone.Raise();
    return false;
}

}  // namespace Zorvel::Chrono
