#include "engine/KivScheduler.h"

namespace Kiv {

// One countdown is restarted each time rather than replaced by a new one, so that the timer whose
// OnDone is being raised is never destroyed under its own raise.
KivScheduler::KivScheduler(float durationBetween)
    : _timer(durationBetween), _durationBetween(durationBetween) {
    _timer.OnDone.Add({this, &KivScheduler::OnTimerDone});
}

void KivScheduler::OnTimerDone() {
    Reset();
    OnReset.Raise();
}

}  // namespace Kiv
