/*
 * Converts colours to and from hexadecimal text; parsing strips the prefixes first, then reads
 * each channel from its own pair of digits, so one bad pair leaves the others intact.
 */
#include "engine/ColorExt.h"

#include <charconv>
#include <cstdio>

namespace Zorvel {

namespace {

std::string WithoutPrefixes(std::string_view hex) {
    std::string out(hex);
    for (std::string_view prefix : {"0x", "#"}) {
        for (auto at = out.find(prefix); at != std::string::npos; at = out.find(prefix))
            out.erase(at, prefix.size());
    }
    return out;
}

// Pairs count from 0: pair 1 of "FF8000" is "80", which gives 128 / 255, about 0.502.
float Channel(const std::string& hex, std::size_t pair) {
    if (hex.size() < pair * 2 + 2) return 0.f;
    unsigned value = 0;
    const char* begin = hex.data() + pair * 2;
    auto [end, error] = std::from_chars(begin, begin + 2, value, 16);
    // Parsing stops at the first character that is no digit, so "8G" reads as 8 without an error
    // and only the end check rejects it.
    if (error != std::errc{} || end != begin + 2) return 0.f;
    return static_cast<float>(value) / 255.f;
}

}  // namespace

std::string ColorExt::ColorToHex(Color32 color) {
    char text[9];
    std::snprintf(text, sizeof text, "%02X%02X%02X%02X", color.r, color.g, color.b, color.a);
    return text;
}

Platform::Color ColorExt::HexToColor(std::string_view hex) {
    std::string digits = WithoutPrefixes(hex);
    float alpha = digits.size() == 8 ? Channel(digits, 3) : 1.f;
    return {Channel(digits, 0), Channel(digits, 1), Channel(digits, 2), alpha};
}

}  // namespace Zorvel
