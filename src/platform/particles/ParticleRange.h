#pragma once

#include "platform/core/RandomSource.h"
#include "platform/scene/Fields.h"

namespace Platform {

// A value picked at random between two bounds for each particle. Scene files give one number (always
// that value), [min, max], or {"min": .., "max": ..}.
struct ParticleRange {
    float min = 0;
    float max = 0;

    constexpr ParticleRange() = default;
    constexpr ParticleRange(float value) : min(value), max(value) {}
    constexpr ParticleRange(float lo, float hi) : min(lo), max(hi) {}

    // A fixed value costs no draw from the random source.
    float Pick(RandomSource& random) const { return min == max ? min : random.Range(min, max); }
    constexpr bool operator==(const ParticleRange&) const = default;
};

template <>
struct FloatGroup<ParticleRange> {
    static constexpr std::array<std::string_view, 2> members{"min", "max"};
    static constexpr int required = 2;
    static constexpr FloatsStyle style = FloatsStyle::Range;
    static void Get(const ParticleRange& r, float* out) {
        out[0] = r.min;
        out[1] = r.max;
    }
    static void Set(ParticleRange& r, const float* in) { r = {in[0], in[1]}; }
};

}  // namespace Platform
