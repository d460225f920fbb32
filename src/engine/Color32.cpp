/*
 * Converts float channels to bytes, clamping before scaling so the cast stays in range: 0.5 gives
 * 128 and 1.7 gives 255.
 */
#include "engine/Color32.h"

#include <algorithm>
#include <cmath>

namespace Zorvel {

namespace {

std::uint8_t ToByte(float channel) {
    float clamped = channel >= 0.f ? std::min(channel, 1.f) : 0.f;  // NaN reads as 0
    return static_cast<std::uint8_t>(std::lround(clamped * 255.f));
}

}  // namespace

Color32 Color32::From(Platform::Color c) {
    return {ToByte(c.r), ToByte(c.g), ToByte(c.b), ToByte(c.a)};
}

}  // namespace Zorvel
