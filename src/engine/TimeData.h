/*
 * Pairs two ranges, duration and delay, and registers both with a field list under text names.
 * Constructors given only a duration set the delay from 0 and are explicit, so a lone float or
 * range doesn't silently become a TimeData.
 */
#pragma once

#include "engine/RangeData.h"

namespace Zorvel {

// A configured duration and delay, each a random range.
struct TimeData {
    RangeData duration;
    RangeData delay;

    static void Fields(Platform::FieldList<TimeData>& f) {
        f.Add("duration", &TimeData::duration);
        f.Add("delay", &TimeData::delay);
    }

    TimeData() = default;
    explicit TimeData(float duration_) : duration(duration_), delay(0.0f) {}
    TimeData(float duration_, float delay_) : duration(duration_), delay(delay_) {}
    explicit TimeData(const RangeData& duration_) : duration(duration_), delay(0.0f) {}
    TimeData(const RangeData& duration_, const RangeData& delay_) : duration(duration_), delay(delay_) {}
};

}  // namespace Zorvel
