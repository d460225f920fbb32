#pragma once

#include <vector>

#include "platform/render/FrameRecord.h"

namespace Platform {

// Where two frames differ: the areas of the framebuffer that must be drawn again to turn the picture of
// `before` into the picture of `after`. Exact, not guessed: every step of both frames is compared whole
// (state, texture contents, every number of every corner, bit for bit), and a pixel lies outside the
// areas only when the same steps in the same order touch it in both frames. A quad drawn inside or
// outside masks counts as changed unless every stencil step before it is the same in both frames.
//
// No areas: nothing changed. A frame of another size differs everywhere.
class FrameDamage {
public:
    // Above this share of the frame the whole frame is drawn (cheaper than many small areas).
    static constexpr double WholeShare = 0.6;
    // At most this many areas; more are merged.
    static constexpr int MaxAreas = 6;

    static std::vector<PixelRect> Between(const FrameRecord& before, const FrameRecord& after);

private:
    struct Item {
        const FrameRecord* record = nullptr;
        const FrameOp* op = nullptr;
        const SpriteVertex* quad = nullptr;  // none: a clear
        PixelRect bounds;
        // Stencil-writing steps before it in its frame (for quads drawn against the stencil).
        std::size_t stencilSteps = 0;
    };
    struct Items {
        std::vector<Item> colour;   // what writes colour, in drawing order
        std::vector<Item> stencil;  // what writes the stencil buffer, in drawing order
    };
    static Items Collect(const FrameRecord& record);
    static bool Same(const Item& a, const Item& b);
    static void Merge(std::vector<PixelRect>& areas, const PixelRect& whole);
};

}  // namespace Platform
