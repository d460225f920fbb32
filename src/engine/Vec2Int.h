/*
 * Keeps the float vector it was given and rounds it down whenever a whole number is asked for.
 * Equality, hash and text all go through X() and Y(), so (1.2, 3.0) and (1.9, 3.5) are equal and
 * hash alike.
 */
#pragma once

#include <cstddef>
#include <functional>
#include <string>

#include "platform/math/Vec.h"

namespace Zorvel {

// A float vector read as whole numbers: X and Y are its components rounded down.
class Vec2Int {
public:
    Vec2Int(int x, int y) : _vector(static_cast<float>(x), static_cast<float>(y)) {}
    explicit Vec2Int(Platform::Vec2 v) : _vector(v) {}
    static Vec2Int Create(Platform::Vec3 v) { return Vec2Int(Platform::Vec2(v.x, v.y)); }

    int X() const;
    int Y() const;
    // Integer division truncates toward zero, unlike X() itself: 5 gives 2, but -3 gives -1.
    int XHalf() const { return X() / 2; }
    int YHalf() const { return Y() / 2; }
    int Xy() const { return X() * Y(); }
    int Sum() const { return X() + Y(); }
    Platform::Vec2 Half() const { return {static_cast<float>(XHalf()), static_cast<float>(YHalf())}; }
    Platform::Vec2 ToVec2() const { return {static_cast<float>(X()), static_cast<float>(Y())}; }

    bool operator==(const Vec2Int& other) const { return X() == other.X() && Y() == other.Y(); }
    std::size_t Hash() const;
    std::string ToString() const { return std::to_string(X()) + "," + std::to_string(Y()); }

private:
    Platform::Vec2 _vector;
};

}  // namespace Zorvel

// Lets Vec2Int be a key in unordered containers, which also rely on operator== above.
template <>
struct std::hash<Zorvel::Vec2Int> {
    std::size_t operator()(const Zorvel::Vec2Int& v) const noexcept { return v.Hash(); }
};
