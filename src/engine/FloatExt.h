#pragma once

#include <span>
#include <vector>

#include "platform/math/Vec.h"

namespace Zorvel {

class FloatExt {
public:
    // |a - b| < max(0.000001 * max(|a|, |b|), 8 * the smallest positive float).
    static bool Approximately(float a, float b);

    // The item nearest to candidate, the earliest on a tie; candidate itself for an empty list.
    static float GetNearestPointf(float candidate, const std::vector<float>& lists);
    // Rounded to digits decimals, halves to even.
    static float Round(float f, int digits = 2);
    // The remainder of angle / 360 (keeping the sign of angle), less 360 when above 180.
    static float WrapAngle(float angle);
    // The direction of (x, y) in degrees plus angleOffset, in [0, 360).
    static float AngleBetween(float x, float y, float angleOffset = 0);
    // A uniform random float in [min, max] / [-v, v] from the runtime's shared random source.
    static float Random(float min, float max);
    static float Random(float v) { return Random(-v, v); }

    static float Multiply(float v, float m) { return v * m; }
    static float Half(float v) { return v * 0.5f; }
    static Platform::Vec2 ToVector2(float v) { return {v, v}; }
    // (self[0], self[1]); a missing item reads as 0.
    static Platform::Vec2 ToVector2(std::span<const float> self);
    static Platform::Vec2 ToVector2(const std::vector<float>& v) {
        return ToVector2(std::span<const float>(v));
    }
    // (f[0], f[1], f[2], f[3]); a missing colour channel reads as 0, a missing alpha as 1.
    static Platform::Color ToColor(std::span<const float> f);
};

}  // namespace Zorvel
