#include "engine/Timer.h"

#include <algorithm>

namespace Zorvel::Chrono {

bool Timer::UpdateTimer(float dT) {
    _data.Cur += _data.Multiplier * dT;
    return _data.Cur <= _data.Max;
}

void Timer::AddTime(float time) {
    _data.Cur = std::clamp(_data.Cur - time, 0.0f, std::max(_data.Max, 0.0f));
}

float Timer::GetPercentage() const {
    // A timer of no length is complete at once; this also keeps 0/0 out of progress reports.
    if (_data.Max <= 0) return 1.0f;
    return _data.Cur / _data.Max;
}

}  // namespace Zorvel::Chrono
