#pragma once

#include "platform/scene/Fields.h"

namespace Zorvel {

// A configured random range. Drawing clamps the bounds once into [0, 1000], so negative values are never
// drawn: a range of -10 to 10 draws from 0 to 10.
class RangeData {
public:
    float min = 0;
    float max = 0;

    RangeData() = default;
    explicit RangeData(float def) : min(def), max(def) {}
    RangeData(float min_, float max_) : min(min_), max(max_) {}

    static void Fields(Platform::FieldList<RangeData>& f) {
        f.Add("min", &RangeData::min);
        f.Add("max", &RangeData::max);
    }

    float GetRand();
    bool HasClamped() const { return _hasClamped; }

private:
    void ClampOnce();

    bool _hasClamped = false;
};

}  // namespace Zorvel
