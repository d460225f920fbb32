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
    if (step == Step::Finished) OnDone.Raise();
    return step != Step::Nothing;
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
        if (_timing.repeat == 0 || (_timing.repeat > 0 && ++_counter > _timing.repeat)) {
            _timer.reset();
            _time.Next(1.f);
            _percent.Next(100);
            return Step::Finished;
        }
        if (_timing.repeat > 0) {
            _timer->Reset();
        } else {
            Start();  // every endless cycle begins with the start wait again
        }
    }
    float length = _timer->Data().Max;
    ReportProgress(length > 0 ? _timer->GetCurrentTime() / length : 1.f);
    return Step::Value;
}

void Interpolation::ReportProgress(float linear) {
    _time.Next(CEasings::GetEasing(linear, _timing.easing));
    _percent.Next(static_cast<int>(_time.Value() * 100.f));
}

}  // namespace Zorvel::Tween
