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
struct FieldCodec<ParticleRange> {
    static void Read(ParticleRange& out, const Json& j, ReadContext& ctx) {
        if (j.is_number()) {
            out = ParticleRange(j.get<float>());
            return;
        }
        float v[2] = {out.min, out.max};
        if (j.is_array() || j.is_object()) {
            if (j.is_object()) {
                for (auto it = j.begin(); it != j.end(); ++it) {
                    if (it.key() != "min" && it.key() != "max")
                        return ctx.Fail("unknown member \"" + it.key() + "\"");
                    if (!it.value().is_number()) return ctx.Fail("expected a number for " + it.key());
                    v[it.key() == "max"] = it.value().get<float>();
                }
            } else if (j.size() != 2 || !j[0].is_number() || !j[1].is_number()) {
                return ctx.Fail("expected a number or [min, max], got " + j.dump());
            } else {
                v[0] = j[0].get<float>();
                v[1] = j[1].get<float>();
            }
            out = ParticleRange(v[0], v[1]);
            return;
        }
        ctx.Fail("expected a number or [min, max], got " + JsonTypeName(j));
    }
    static void Copy(ParticleRange& dst, const ParticleRange& src, const CloneMap&) { dst = src; }
    static OrderedJson Write(const ParticleRange& v) {
        return v.min == v.max ? OrderedJson(v.min) : OrderedJson::array({v.min, v.max});
    }
};

}  // namespace Platform
