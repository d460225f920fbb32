#pragma once

#include "engine/TimerData.h"

namespace Zorvel::Chrono {

// A countdown advanced by its owner's dt. Elapsed time is not clamped at the end: it keeps growing for
// as long as the timer is updated.
class Timer {
public:
    explicit Timer(const TimerData& timerData) : _data(timerData) {}
    explicit Timer(float max) : _data(max) {}
    explicit Timer(int max) : _data(static_cast<float>(max)) {}

    // True while still running (elapsed <= length), false once the length has been passed.
    bool UpdateTimer(float dT);
    void Reset() { _data.Cur = 0; }
    // Gives time back: elapsed time goes down by `time`, kept within [0, length].
    void AddTime(float time);

    float GetCurrentTime() const { return _data.Cur; }
    float GetDeltaTime() const { return _data.Max - _data.Cur; }
    float GetPercentage() const;

    const TimerData& Data() const { return _data; }

private:
    TimerData _data;
};

}  // namespace Zorvel::Chrono
