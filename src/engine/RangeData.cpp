/*
 * Draws a float from a configured range whose bounds are put in order on the first draw.
 */
#include "engine/RangeData.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/MathExtensions.h"

namespace Zorvel {

namespace {

constexpr float Limit = 1000.0f;

bool Approximately(float a, float b) {
    // The tolerance grows with the larger value; the tiny floor keeps it above zero, so two zeros
    // pass the strict comparison below.
    const float tolerance = std::max(1e-6f * std::max(std::fabs(a), std::fabs(b)),
                                     8.0f * std::numeric_limits<float>::denorm_min());
    return std::fabs(a - b) < tolerance;
}

}  // namespace

void RangeData::ClampOnce() {
    if (_hasClamped) return;
    min = MathExtensions::Clamp(min, 0.0f, Limit);
    // Uses the min already clamped above as its lower bound, so 5 to 2 becomes 5 to 5.
    max = MathExtensions::Clamp(max, min, Limit);
    _hasClamped = true;
}

float RangeData::GetRand() {
    ClampOnce();
    if (Approximately(min, max)) return max;
    auto rng = MathExtensions::GetRandom();
    // 24 random bits give a float in [0, 1) exactly; a float distribution may round up to 1.
    const float t = static_cast<float>(rng() >> 8) * (1.0f / 16777216.0f);
    return min + (max - min) * t;
}

}  // namespace Zorvel
