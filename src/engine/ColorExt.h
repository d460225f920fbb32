#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/Color32.h"
#include "platform/math/Vec.h"

namespace Zorvel {

class ColorExt {
public:
    // "RRGGBBAA", upper-case.
    static std::string ColorToHex(Color32 color);
    // "#RRGGBB", "RRGGBBAA", "0x..."; alpha is read only from an eight-digit text (255 otherwise). A pair
    // that is missing or not hexadecimal reads as 0.
    static Platform::Color HexToColor(std::string_view hex);
    static std::array<float, 4> ToFloats(Platform::Color col) { return {col.r, col.g, col.b, col.a}; }
    static Platform::Color SetAlpha(Platform::Color col, float a) { return {col.r, col.g, col.b, a}; }
    static bool IsTransparent(Color32 c) { return c.a == 0; }
    static Color32 WithAlpha(Color32 color, std::uint8_t a) { return {color.r, color.g, color.b, a}; }
};

}  // namespace Zorvel
