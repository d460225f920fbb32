/*
 * Compares two recorded frames and gives the pixel rectangles that have to be redrawn. Each record
 * is flattened into a list of colour steps and a list of stencil steps. The colour lists are
 * compared position by position, while the stencil lists tell whether a masked quad still meets
 * the same stencil contents. The bounds of what differs are then merged into a few areas. Items
 * point into the records, so both must stay unchanged meanwhile.
 */
#include "platform/render/FrameDamage.h"

#include <cstring>

namespace Platform {

FrameDamage::Items FrameDamage::Collect(const FrameRecord& record) {
    Items items;
    for (const FrameOp& op : record.ops) {
        if (op.kind == FrameOp::Kind::Clear) {
            // The stencil count is taken before the clear itself is added, so it covers just the
            // steps before it.
            Item item{&record, &op, nullptr, op.bounds, items.stencil.size()};
            if (op.clearStencil) items.stencil.push_back(item);
            if (op.clearColour) items.colour.push_back(item);
            continue;
        }
        bool writesStencil = op.state.stencil == StencilMode::Write;
        // Draws are split into quads, so one moved sprite damages its own box and not its whole
        // batch. Batching does not matter either: draws of 3 and 2 quads equal one draw of 5 in
        // the same state.
        for (std::uint32_t q = op.firstQuad; q < op.firstQuad + op.quadCount; ++q) {
            Item item{&record, &op, record.Quad(q), record.quadBounds[q], items.stencil.size()};
            (writesStencil ? items.stencil : items.colour).push_back(item);
        }
    }
    return items;
}

bool FrameDamage::Same(const Item& a, const Item& b) {
    if ((a.quad == nullptr) != (b.quad == nullptr) || !SameState(a.op->state, b.op->state)) return false;
    if (!a.quad)
        return a.op->clearColour == b.op->clearColour && a.op->clearStencil == b.op->clearStencil &&
               std::memcmp(&a.op->colour, &b.op->colour, sizeof(Color)) == 0;
    return std::memcmp(a.quad, b.quad, 4 * sizeof(SpriteVertex)) == 0;
}

std::vector<PixelRect> FrameDamage::Between(const FrameRecord& before, const FrameRecord& after) {
    const PixelRect whole = after.Whole();
    if (before.width != after.width || before.height != after.height) return {whole};
    Items old = Collect(before), now = Collect(after);
    // The stencil buffer is the same up to the first stencil step that differs.
    std::size_t sameStencil = 0;
    while (sameStencil < old.stencil.size() && sameStencil < now.stencil.size() &&
           Same(old.stencil[sameStencil], now.stencil[sameStencil]))
        ++sameStencil;
    std::vector<PixelRect> areas;
    auto add = [&](const PixelRect& r) {
        if (!r.Empty()) areas.push_back(r);
    };
    std::size_t count = std::max(old.colour.size(), now.colour.size());
    // Steps are paired by index to keep drawing order. A quad inserted in front shifts the later
    // pairs, and those that then differ are redrawn.
    for (std::size_t i = 0; i < count; ++i) {
        const Item* a = i < old.colour.size() ? &old.colour[i] : nullptr;
        const Item* b = i < now.colour.size() ? &now.colour[i] : nullptr;
        if (a && b && Same(*a, *b)) {
            bool tested = a->quad && a->op->state.stencil != StencilMode::Off;
            // With sameStencil 3, an equal masked quad after 3 stencil steps in both frames is
            // skipped; after 4 it is redrawn.
            if (!tested || (a->stencilSteps == b->stencilSteps && a->stencilSteps <= sameStencil)) continue;
        }
        // The old place must be uncovered and the new one drawn.
        if (a) add(a->bounds);
        if (b) add(b->bounds);
    }
    Merge(areas, whole);
    return areas;
}

void FrameDamage::Merge(std::vector<PixelRect>& areas, const PixelRect& whole) {
    // Many changes (a scene full of moving things): one area around them all.
    constexpr std::size_t ManyAreas = 64;
    if (areas.size() > ManyAreas) {
        PixelRect all;
        for (const PixelRect& r : areas) all = all.Union(r);
        areas = {all};
    }
    // Overlapping (or touching) areas become one, until no two overlap.
    for (bool merged = true; merged;) {
        merged = false;
        for (std::size_t i = 0; i < areas.size() && !merged; ++i) {
            for (std::size_t j = i + 1; j < areas.size(); ++j) {
                // One pixel of growth makes neighbours meet: x 0..10 grows to -1..11 and so
                // overlaps a rectangle starting at 10.
                PixelRect grown{areas[i].x - 1, areas[i].y - 1, areas[i].width + 2, areas[i].height + 2};
                if (grown.Intersect(areas[j]).Empty()) continue;
                areas[i] = areas[i].Union(areas[j]);
                areas.erase(areas.begin() + static_cast<std::ptrdiff_t>(j));
                // The scan starts again because the larger rectangle may now reach areas already
                // passed.
                merged = true;
                break;
            }
        }
    }
    while (static_cast<int>(areas.size()) > MaxAreas) {
        // The two whose union wastes least become one.
        std::size_t bi = 0, bj = 1;
        long long best = -1;
        for (std::size_t i = 0; i < areas.size(); ++i)
            for (std::size_t j = i + 1; j < areas.size(); ++j) {
                long long waste = areas[i].Union(areas[j]).Area() - areas[i].Area() - areas[j].Area();
                if (best < 0 || waste < best) best = waste, bi = i, bj = j;
            }
        areas[bi] = areas[bi].Union(areas[bj]);
        areas.erase(areas.begin() + static_cast<std::ptrdiff_t>(bj));
    }
    long long total = 0;
    for (const PixelRect& r : areas) total += r.Area();
    // For 800 x 600 the limit is 288000 pixels. An empty list totals 0 and stays empty.
    if (static_cast<double>(total) > WholeShare * static_cast<double>(whole.Area())) areas = {whole};
}

}  // namespace Platform
