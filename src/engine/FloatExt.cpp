/*
 * Compares, rounds and wraps single floats, draws random ones, and reads vectors and colours from
 * spans that may be too short. The functions share no state apart from the random source.
 */
#include "engine/FloatExt.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/core/RandomSource.h"
#include "platform/scene/Runtime.h"

namespace Zorvel {

namespace {

float At(std::span<const float> values, std::size_t i, float missing) {
    return i < values.size() ? values[i] : missing;
}

}  // namespace

bool FloatExt::Approximately(float a, float b) {
    // The second bound keeps the tolerance above zero; with the relative one alone, 0 and 0 would
    // fail the strict comparison below.
    float tolerance = std::max(0.000001f * std::max(std::fabs(a), std::fabs(b)),
                               8.f * std::numeric_limits<float>::denorm_min());
    return std::fabs(b - a) < tolerance;
}

float FloatExt::Random(float min, float max) {
    if (auto* runtime = Platform::Runtime::Current()) return runtime->Random().Range(min, max);
    static Platform::RandomSource standalone;  // helpers used outside a running app
    return standalone.Range(min, max);
}

float FloatExt::GetNearestPointf(float candidate, const std::vector<float>& lists) {
    if (lists.empty()) return candidate;
    float best = lists.front();
    for (float item : lists) {
        if (std::fabs(item - candidate) < std::fabs(best - candidate)) best = item;
    }
    return best;
}

float FloatExt::Round(float f, int digits) {
    // 0.125 to two digits scales to 12.5 and gives 0.12; halves go to even under the default
    // floating-point rounding mode.
    double scale = std::pow(10.0, digits);
    return static_cast<float>(std::nearbyint(static_cast<double>(f) * scale) / scale);
}

float FloatExt::WrapAngle(float angle) {
    float rest = std::fmod(angle, 360.f);
    // Only the upper side is folded: 270 gives -90, while -270 stays -270.
    return rest > 180.f ? rest - 360.f : rest;
}

float FloatExt::AngleBetween(float x, float y, float angleOffset) {
    float angle = std::fmod(std::atan2(y, x) * 57.29578f + angleOffset, 360.f);
    if (angle < 0.f) angle += 360.f;
    // Adding 360 to a tiny negative angle can round to exactly 360, which must become 0 to stay
    // inside the range.
    return angle >= 360.f ? 0.f : angle;
}

Platform::Vec2 FloatExt::ToVector2(std::span<const float> self) {
    return {At(self, 0, 0.f), At(self, 1, 0.f)};
}

Platform::Color FloatExt::ToColor(std::span<const float> f) {
    return {At(f, 0, 0.f), At(f, 1, 0.f), At(f, 2, 0.f), At(f, 3, 1.f)};
}

}  // namespace Zorvel
