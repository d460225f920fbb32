#pragma once

namespace Zorvel::Chrono {

// The state of a countdown: its length, the time elapsed and how fast elapsed time runs against dt.
struct TimerData {
    float Max = 0;
    float Cur = 0;
    float Multiplier = 1;

    TimerData() = default;
    explicit TimerData(float max) : Max(max) {}
    TimerData(float max, float multiplier) : Max(max), Multiplier(multiplier) {}
};

}  // namespace Zorvel::Chrono
