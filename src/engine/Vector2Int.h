#pragma once

namespace Zorvel {

// A pair of integers, for grid cells and pixel sizes.
struct Vector2Int {
    int x = 0;
    int y = 0;

    constexpr Vector2Int() = default;
    constexpr Vector2Int(int x_, int y_) : x(x_), y(y_) {}
    constexpr bool operator==(const Vector2Int&) const = default;
};

}  // namespace Zorvel
