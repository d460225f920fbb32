/*
 * Represents a box by centre and half size, and derives its corners whenever it is tested or
 * grown.
 */
#pragma once

#include <algorithm>

#include "platform/math/Vec.h"

namespace Platform {

// An axis-aligned box in world space, given by its centre and its extents (half the size).
struct Bounds {
    Vec3 center{};
    Vec3 extents{};

    static Bounds MinMax(Vec3 min, Vec3 max) { return {(min + max) * 0.5f, (max - min) * 0.5f}; }

    Vec3 Min() const { return center - extents; }
    Vec3 Max() const { return center + extents; }
    Vec3 Size() const { return extents * 2.f; }

    bool Contains(Vec3 p) const {
        Vec3 lo = Min(), hi = Max();
        return p.x >= lo.x && p.x <= hi.x && p.y >= lo.y && p.y <= hi.y && p.z >= lo.z && p.z <= hi.z;
    }
    // Borders count as overlap, so boxes that merely touch intersect.
    bool Intersects(const Bounds& o) const {
        Vec3 lo = Min(), hi = Max(), olo = o.Min(), ohi = o.Max();
        return lo.x <= ohi.x && hi.x >= olo.x && lo.y <= ohi.y && hi.y >= olo.y && lo.z <= ohi.z &&
               hi.z >= olo.z;
    }
    // The box only grows, and a default one is a point at the origin, so growing from it keeps the
    // origin inside. Start from the first point instead to fit a set tightly.
    void Encapsulate(Vec3 p) {
        Vec3 lo = Min(), hi = Max();
        *this = MinMax({std::min(lo.x, p.x), std::min(lo.y, p.y), std::min(lo.z, p.z)},
                       {std::max(hi.x, p.x), std::max(hi.y, p.y), std::max(hi.z, p.z)});
    }
    void Encapsulate(const Bounds& o) {
        Encapsulate(o.Min());
        Encapsulate(o.Max());
    }
};

}  // namespace Platform
