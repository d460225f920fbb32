#pragma once

#include <GLES2/gl2.h>

#include <algorithm>
#include <cstdint>
#include <vector>

#include "platform/math/Affine2D.h"
#include "platform/math/Vec.h"

namespace Platform {

// A rectangle of framebuffer pixels, counted from the bottom left as OpenGL counts them.
struct PixelRect {
    int x = 0, y = 0, width = 0, height = 0;

    bool Empty() const { return width <= 0 || height <= 0; }
    long long Area() const { return Empty() ? 0 : static_cast<long long>(width) * height; }
    PixelRect Intersect(const PixelRect& o) const {
        int x0 = std::max(x, o.x), y0 = std::max(y, o.y);
        int x1 = std::min(x + width, o.x + o.width), y1 = std::min(y + height, o.y + o.height);
        return {x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0)};
    }
    // The smallest rectangle holding both (an empty one adds nothing).
    PixelRect Union(const PixelRect& o) const {
        if (Empty()) return o;
        if (o.Empty()) return *this;
        int x0 = std::min(x, o.x), y0 = std::min(y, o.y);
        int x1 = std::max(x + width, o.x + o.width), y1 = std::max(y + height, o.y + o.height);
        return {x0, y0, x1 - x0, y1 - y0};
    }
    bool operator==(const PixelRect&) const = default;
};

// One corner of a drawn quad. `fill` is (where this corner lies along the fill direction, 0..1; how far
// the fill reaches): the shader drops the pixels beyond the reach, which is how the "Fill" material and
// filled images draw part of a sprite. Colours are straight alpha; the shader premultiplies them.
struct SpriteVertex {
    float x, y;
    float u, v;
    std::uint8_t r, g, b, a;
    float fillCoord, fillAmount;
};
// Compared byte for byte: there is no padding to differ.
static_assert(sizeof(SpriteVertex) == 7 * 4);

// How a draw meets the stencil buffer: not at all, writing the shapes of sprite masks into it (and no
// colour), or drawing only inside or only outside the shapes written.
enum class StencilMode : std::uint8_t { Off, Write, Inside, Outside };

// Everything besides its quads that decides what a draw puts on the screen.
struct DrawState {
    PixelRect viewport;
    bool scissored = false;
    PixelRect scissor;
    StencilMode stencil = StencilMode::Off;
    // The program with the fill test and the alpha cut-off (else the plain one).
    bool clipping = false;
    float alphaCutoff = 0;
    // World (or canvas) coordinates to clip space.
    Affine2D projection;
    GLuint texture = 0;
    // What the texture held when the frame was drawn (TextureAtlas::ContentVersion).
    std::uint64_t textureVersion = 0;
};

// Exactly equal: every number bit for bit.
bool SameState(const DrawState& a, const DrawState& b);

// One step of a frame's drawing.
struct FrameOp {
    enum class Kind : std::uint8_t { Clear, Draw };
    Kind kind = Kind::Draw;
    DrawState state;
    // Clear: which buffers, within the scissor when there is one.
    bool clearColour = false;
    bool clearStencil = false;
    Color colour{0, 0, 0, 1};
    // Draw: quads [firstQuad, firstQuad + quadCount) of the record.
    std::uint32_t firstQuad = 0;
    std::uint32_t quadCount = 0;
    // The pixels it may touch (a clear: its scissor or the whole framebuffer).
    PixelRect bounds;
};

// A whole frame as a list of drawing steps, kept so that the next frame can be compared with it and only
// what changed drawn again (FrameDamage), and played by FramePlayer.
struct FrameRecord {
    int width = 0;
    int height = 0;
    std::vector<FrameOp> ops;
    std::vector<SpriteVertex> vertices;  // four a quad
    std::vector<PixelRect> quadBounds;   // the pixels each quad may touch

    void Reset(int framebufferWidth, int framebufferHeight) {
        width = framebufferWidth;
        height = framebufferHeight;
        ops.clear();
        vertices.clear();
        quadBounds.clear();
    }
    PixelRect Whole() const { return {0, 0, width, height}; }
    const SpriteVertex* Quad(std::uint32_t index) const {
        return &vertices[static_cast<std::size_t>(index) * 4];
    }
};

// The pixels a quad of that state may touch: the box around its corners in the framebuffer, a pixel
// wider on each side (rounding and filtering), within the viewport and the scissor.
PixelRect QuadPixelBounds(const DrawState& state, const SpriteVertex (&quad)[4]);

}  // namespace Platform
