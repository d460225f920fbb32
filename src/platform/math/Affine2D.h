#pragma once

#include <algorithm>
#include <cmath>
#include <numbers>

#include "platform/math/Vec.h"

namespace Platform {

// A 2D affine map: (x, y) -> (a x + c y + tx, b x + d y + ty).
struct Affine2D {
    float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

    static Affine2D Identity() { return {}; }
    static Affine2D Translation(Vec2 t) { return {1, 0, 0, 1, t.x, t.y}; }
    static Affine2D Scale(Vec2 s) { return {s.x, 0, 0, s.y, 0, 0}; }
    static Affine2D Rotation(float degrees) {
        float r = degrees * std::numbers::pi_v<float> / 180.f;
        float cs = std::cos(r), sn = std::sin(r);
        return {cs, sn, -sn, cs, 0, 0};
    }
    // Translation, then rotation, then scale, as a transform applies them to a child's point.
    static Affine2D TRS(Vec2 t, float degrees, Vec2 s) {
        Affine2D m = Rotation(degrees);
        m.a *= s.x;
        m.b *= s.x;
        m.c *= s.y;
        m.d *= s.y;
        m.tx = t.x;
        m.ty = t.y;
        return m;
    }

    Affine2D operator*(const Affine2D& o) const {
        return {a * o.a + c * o.b, b * o.a + d * o.b,        a * o.c + c * o.d,
                b * o.c + d * o.d, a * o.tx + c * o.ty + tx, b * o.tx + d * o.ty + ty};
    }
    Vec2 Apply(Vec2 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
    Vec2 ApplyVector(Vec2 v) const { return {a * v.x + c * v.y, b * v.x + d * v.y}; }
    float Determinant() const { return a * d - b * c; }
    Affine2D Inverse() const {
        float det = Determinant();
        if (std::fabs(det) < 1e-12f) return {0, 0, 0, 0, -tx, -ty};
        float ia = d / det, ib = -b / det, ic = -c / det, id = a / det;
        return {ia, ib, ic, id, -(ia * tx + ic * ty), -(ib * tx + id * ty)};
    }
    // The rotation of the x axis, in degrees.
    float RotationDegrees() const { return std::atan2(b, a) * 180.f / std::numbers::pi_v<float>; }
    Vec2 ScaleXY() const {
        float sx = std::sqrt(a * a + b * b);
        float sy = Determinant() / (sx > 1e-12f ? sx : 1.f);
        return {sx, sy};
    }
    // The larger of the two scales, ignoring mirroring.
    float LargestScale() const {
        Vec2 s = ScaleXY();
        return std::max(std::fabs(s.x), std::fabs(s.y));
    }
};

}  // namespace Platform
