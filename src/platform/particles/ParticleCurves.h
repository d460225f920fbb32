#pragma once

#include <vector>

#include "platform/math/Vec.h"
#include "platform/scene/Fields.h"

namespace Platform {

// A point of a curve over a particle's life: `time` 0 at its birth, 1 at its end.
struct SizeKey {
    float time = 0;
    float size = 1;
    static void Fields(FieldList<SizeKey>& f) {
        f.Add("time", &SizeKey::time);
        f.Add("size", &SizeKey::size);
    }
};

struct ColorKey {
    float time = 0;
    Color color = Color::White();
    static void Fields(FieldList<ColorKey>& f) {
        f.Add("time", &ColorKey::time);
        f.Add("color", &ColorKey::color);
    }
};

// The value at `t` of keys in time order: linear between keys, held before the first and after the
// last; `none` without keys.
template <typename Key, typename V, typename Get>
V EvaluateKeys(const std::vector<Key>& keys, float t, V none, Get value) {
    if (keys.empty()) return none;
    if (t <= keys.front().time) return value(keys.front());
    for (std::size_t i = 1; i < keys.size(); ++i) {
        const Key& b = keys[i];
        if (t > b.time) continue;
        const Key& a = keys[i - 1];
        float span = b.time - a.time;
        float f = span > 0 ? (t - a.time) / span : 1.f;
        return value(a) + (value(b) - value(a)) * f;
    }
    return value(keys.back());
}

}  // namespace Platform
