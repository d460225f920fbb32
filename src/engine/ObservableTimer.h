#pragma once

#include <optional>

#include "engine/CallbackList.h"
#include "engine/Timer.h"

namespace Zorvel::Chrono {

// A countdown that reports its progress on every running update and raises OnDone once when it runs
// out; after that it stays idle until Reset().
class ObservableTimer {
public:
    CallbackList<float> Progress;
    CallbackList<> OnDone;
    CallbackList<> OnReset;

    explicit ObservableTimer(float duration) : _duration(duration) { Reset(); }

    void Reset();
    void Reset(float duration);
    bool UpdateTimer(float dt);

    bool IsRunning() const { return _timer.has_value(); }
    float Duration() const { return _duration; }
    // Elapsed time of the running countdown; 0 when idle.
    float CurrentTime() const { return _timer ? _timer->GetCurrentTime() : 0.0f; }

private:
    std::optional<Timer> _timer;
    float _duration;
};

}  // namespace Zorvel::Chrono
