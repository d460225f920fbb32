/*
 * Tells whether two draw states are identical and which pixels a quad can touch. Both answers lean
 * towards redrawing: states are compared bit by bit, and bounds are rounded outwards before being
 * cut to the viewport and scissor.
 */
#include "platform/render/FrameRecord.h"

#include <bit>
#include <cmath>

namespace Platform {
namespace {

bool SameBits(float a, float b) {
    return std::bit_cast<std::uint32_t>(a) == std::bit_cast<std::uint32_t>(b);
}

bool SameMap(const Affine2D& a, const Affine2D& b) {
    return SameBits(a.a, b.a) && SameBits(a.b, b.b) && SameBits(a.c, b.c) && SameBits(a.d, b.d) &&
           SameBits(a.tx, b.tx) && SameBits(a.ty, b.ty);
}

}  // namespace

// A scissor that is off is ignored, whatever its rectangle holds. The texture version catches
// contents that changed under the same texture id.
bool SameState(const DrawState& a, const DrawState& b) {
    return a.viewport == b.viewport && a.scissored == b.scissored &&
           (!a.scissored || a.scissor == b.scissor) && a.stencil == b.stencil && a.clipping == b.clipping &&
           SameBits(a.alphaCutoff, b.alphaCutoff) && SameMap(a.projection, b.projection) &&
           a.texture == b.texture && a.textureVersion == b.textureVersion;
}

PixelRect QuadPixelBounds(const DrawState& state, const SpriteVertex (&quad)[4]) {
    const Affine2D& m = state.projection;
    const PixelRect& vp = state.viewport;
    PixelRect area = state.scissored ? vp.Intersect(state.scissor) : vp;
    float minX = INFINITY, minY = INFINITY, maxX = -INFINITY, maxY = -INFINITY;
    for (const SpriteVertex& v : quad) {
        // Clip space to window pixels, as the viewport maps them.
        float cx = m.a * v.x + m.c * v.y + m.tx, cy = m.b * v.x + m.d * v.y + m.ty;
        // With a viewport at 0 and 800 wide, clip x -1 gives 0, 0 gives 400 and 1 gives 800.
        float px = static_cast<float>(vp.x) + (cx + 1) * 0.5f * static_cast<float>(vp.width);
        float py = static_cast<float>(vp.y) + (cy + 1) * 0.5f * static_cast<float>(vp.height);
        // Min and max could silently drop a NaN, so the whole area is taken.
        if (std::isnan(px) || std::isnan(py)) return area;
        minX = std::min(minX, px), maxX = std::max(maxX, px);
        minY = std::min(minY, py), maxY = std::max(maxY, py);
    }
    // Corners far outside are brought to the area's edge first, so that the sums below cannot overflow.
    auto clampX = [&](float v) {
        // The margin of 2 keeps a quad wholly outside from reaching in: one far to the left ends
        // at area.x - 1, and the intersection is empty.
        return std::clamp(v, static_cast<float>(area.x) - 2, static_cast<float>(area.x + area.width) + 2);
    };
    auto clampY = [&](float v) {
        return std::clamp(v, static_cast<float>(area.y) - 2, static_cast<float>(area.y + area.height) + 2);
    };
    // Corners from 10.3 to 20.6 give 9 to 22.
    int x0 = static_cast<int>(std::floor(clampX(minX))) - 1,
        y0 = static_cast<int>(std::floor(clampY(minY))) - 1;
    int x1 = static_cast<int>(std::ceil(clampX(maxX))) + 1,
        y1 = static_cast<int>(std::ceil(clampY(maxY))) + 1;
    return PixelRect{x0, y0, x1 - x0, y1 - y0}.Intersect(area);
}

}  // namespace Platform
