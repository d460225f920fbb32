#pragma once

#include <cstdint>

#include "platform/math/Vec.h"

namespace Zorvel {

// A colour with one byte per channel.
struct Color32 {
    std::uint8_t r = 0, g = 0, b = 0, a = 0;

    constexpr Color32() = default;
    constexpr Color32(std::uint8_t r_, std::uint8_t g_, std::uint8_t b_, std::uint8_t a_)
        : r(r_), g(g_), b(b_), a(a_) {}
    constexpr bool operator==(const Color32&) const = default;

    // Each channel rounded to the nearest byte, clamped to 0..255.
    static Color32 From(Platform::Color c);
    constexpr Platform::Color ToColor() const { return {r / 255.f, g / 255.f, b / 255.f, a / 255.f}; }
};

}  // namespace Zorvel
