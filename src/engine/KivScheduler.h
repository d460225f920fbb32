#pragma once

#include "engine/CallbackList.h"
#include "engine/ObservableTimer.h"

namespace Kiv {

// Raises OnReset every `durationBetween` seconds for as long as Tick() is called.
class KivScheduler {
public:
    CallbackList<> OnReset;

    explicit KivScheduler(float durationBetween);
    KivScheduler(const KivScheduler&) = delete;
    KivScheduler& operator=(const KivScheduler&) = delete;

    // Starts the wait for the next OnReset afresh.
    void Reset() { _timer.Reset(_durationBetween); }
    void Tick(float dt) { _timer.UpdateTimer(dt); }

private:
    void OnTimerDone();

    Zorvel::Chrono::ObservableTimer _timer;
    float _durationBetween;
};

}  // namespace Kiv
