/*
 * Drives a timed play: Start sets the timers, Advance runs the wait and then the play, and Notify
 * publishes the eased progress.
 */
#include "tween/Interpolation.h"

#include "tween/CEasings.h"

namespace Zorvel::Tween {

void Interpolation::Start() {
    _counter = 0;
    _timer.emplace(_timing.dur);
    if (_timing.dly > 0) _delay.emplace(_timing.dly);
}

bool Interpolation::Update(float dt) {
    Step step = Advance(dt);
    // After this raise only the local step is read, since a listener may have destroyed the
    // object.
    if (step == Step::Finished) OnDone.Raise();
    return step == Step::Value || step == Step::Finished;
}

Interpolation::Step Interpolation::Advance(float dt) {
    if (_delay) {
        if (_delay->UpdateTimer(dt)) return Step::Nothing;
        // The rest of this frame's time is not carried over into the play.
        _delay.reset();
        OnStart.Raise();
        return Step::Nothing;
    }
    if (!_timer) return Step::Nothing;
    if (!_timer->UpdateTimer(dt)) {
        // The count rises before the comparison: with repeat = 2 it reaches 1 and 2 for two
        // replays, then 3 ends the third play.
        if (_timing.repeat == 0 || (_timing.repeat > 0 && ++_counter > _timing.repeat)) {
            _timer.reset();
            // The end reports 1 directly, whatever the curve.
            return Notify(1.f, 100) ? Step::Finished : Step::Gone;
        }
        if (_timing.repeat > 0) {
            _timer->Reset();
        } else {
            Start();  // every endless cycle begins with the start wait again
        }
    }
    float length = _timer->Data().Max;
    // A play of zero length counts as complete, which avoids dividing by zero.
    float eased = CEasings::GetEasing(length > 0 ? _timer->GetCurrentTime() / length : 1.f, _timing.easing);
    return Notify(eased, static_cast<int>(eased * 100.f)) ? Step::Value : Step::Gone;
}

bool Interpolation::Notify(float time, int percent) {
    bool replaced = false;
    _watch.Arm(&replaced);
    _time.Next(time);
    if (!replaced) _percent.Next(percent);
    // The watch belongs to this object too, so a replaced one must not even be disarmed.
    if (replaced) return false;
    _watch.Disarm();
    return true;
}

}  // namespace Zorvel::Tween
