/*
 * Records frames of coloured squares through a SpriteBatch and checks which pixel rectangles
 * FrameDamage::Between reports for a pair of them. Frame collects squares and stencil modes, Done
 * closes the batch and hands out the record, and Covers looks for a rectangle in the result.
 * Changed pixels must lie inside an area, or an old picture would stay visible there; some tests
 * also require that unchanged squares stay outside, which is what saves drawing.
 */
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "platform/render/FrameDamage.h"
#include "platform/render/SpriteBatch.h"

using namespace Platform;

namespace {

constexpr int Width = 400, Height = 200;

// Frames written as the renderer writes them, in pixel coordinates (the projection maps the
// framebuffer's pixels to clip space).
class Frame {
public:
    Frame(const Frame&) = delete;  // the batch writes into this frame's own record
    explicit Frame(int width = Width, int height = Height) {
        // Begin ties the batch to record_ and so comes before everything else that is written.
        batch_.Begin(record_, width, height);
        batch_.Clear(true, {0, 0, 0, 1}, true);
        // For a width of 400 the pixel x = 300 becomes 300 * 2 / 400 - 1 = 0.5.
        batch_.SetProjection({2.f / width, 0, 0, 2.f / height, -1, -1});
        // Every frame uses the same texture number, so the texture is never the reason for a
        // difference.
        batch_.SetTexture(7);
    }
    // Returns the frame for chaining. The default red is 255, so passing 254 gives a quad that
    // differs by a single step of colour.
    Frame& Square(float x, float y, float side, std::uint8_t red = 255) {
        SpriteVertex quad[4] = {{x, y, 0, 0, red, 0, 0, 255, 0, 2},
                                {x + side, y, 1, 0, red, 0, 0, 255, 1, 2},
                                {x + side, y + side, 1, 1, red, 0, 0, 255, 1, 2},
                                {x, y + side, 0, 1, red, 0, 0, 255, 0, 2}};
        batch_.Add(quad);
        return *this;
    }
    Frame& Stencil(StencilMode mode) {
        batch_.SetStencil(mode);
        return *this;
    }
    // Call it after the last square, as it ends the batch. The reference points into this frame: a
    // temporary Frame lives until the end of the full expression, long enough for the Between call
    // around it, but a record that is kept needs a named Frame.
    const FrameRecord& Done() {
        batch_.End();
        return record_;
    }

private:
    SpriteBatch batch_;
    FrameRecord record_;
};

// True only when a single area holds all of r, since only then is the intersection equal to r. A
// rectangle split between two areas does not count as covered.
bool Covers(const std::vector<PixelRect>& areas, const PixelRect& r) {
    for (const PixelRect& a : areas)
        if (a.Intersect(r) == r) return true;
    return false;
}

TEST(FrameDamage, EqualFramesDifferNowhereAndAMovedQuadWhereItWasAndIs) {
    EXPECT_TRUE(
        FrameDamage::Between(Frame().Square(10, 10, 20).Done(), Frame().Square(10, 10, 20).Done()).empty());

    auto areas = FrameDamage::Between(Frame().Square(10, 10, 20).Square(300, 100, 20).Done(),
                                      Frame().Square(10, 10, 20).Square(310, 100, 20).Done());
    ASSERT_EQ(areas.size(), 1u);
    // The square went from x 300..320 to 310..330, so both places together are 30 wide.
    EXPECT_TRUE(Covers(areas, {300, 100, 30, 20})) << "the old place and the new";
    EXPECT_FALSE(Covers(areas, {10, 10, 20, 20})) << "the quad that stayed";

    areas = FrameDamage::Between(Frame().Square(10, 10, 20).Done(), Frame().Square(10, 10, 20, 254).Done());
    EXPECT_TRUE(Covers(areas, {10, 10, 20, 20})) << "one step of colour";
}

TEST(FrameDamage, AFrameOfAnotherSizeOrMostlyChangedIsDrawnWhole) {
    auto areas = FrameDamage::Between(Frame().Done(), Frame(300, 200).Done());
    ASSERT_EQ(areas.size(), 1u);
    // The area has the size of the second frame, which is the one to be drawn.
    EXPECT_EQ(areas[0], (PixelRect{0, 0, 300, 200}));

    // Each square has 190 * 190 = 36100 pixels, so both places make 72200 of the frame's 80000,
    // about nine tenths.
    areas = FrameDamage::Between(Frame().Square(0, 0, 190).Done(), Frame().Square(200, 0, 190).Done());
    ASSERT_EQ(areas.size(), 1u);
    EXPECT_EQ(areas[0], (PixelRect{0, 0, Width, Height})) << "more than the whole-frame share";
}

TEST(FrameDamage, ManySmallChangesAreMergedIntoFewAreasThatHoldThemAll) {
    Frame before, after;
    std::vector<PixelRect> moved;
    for (int i = 0; i < 12; ++i) {
        float x = static_cast<float>(i * 32), y = static_cast<float>((i % 3) * 60);
        before.Square(x, y, 8);
        after.Square(x + 1, y, 8);
        // A square 8 wide that moves right by 1 touches 9 columns in its 8 rows.
        moved.push_back({static_cast<int>(x), static_cast<int>(y), 9, 8});
    }
    auto areas = FrameDamage::Between(before.Done(), after.Done());
    EXPECT_LE(static_cast<int>(areas.size()), FrameDamage::MaxAreas);
    for (const PixelRect& r : moved) EXPECT_TRUE(Covers(areas, r)) << r.x << ", " << r.y;

    // A crowd of changes (a scene full of moving things) is one area around them all.
    Frame crowdBefore, crowdAfter;
    for (int i = 0; i < 60; ++i) {
        crowdBefore.Square(static_cast<float>(i * 6), 20, 4);
        crowdAfter.Square(static_cast<float>(i * 6), 21, 4);
    }
    areas = FrameDamage::Between(crowdBefore.Done(), crowdAfter.Done());
    ASSERT_EQ(areas.size(), 1u);
    // The last square begins at 59 * 6 = 354 and is 4 wide, which gives 358. Rows 20..24 before
    // and 21..25 after give a height of 5.
    EXPECT_TRUE(Covers(areas, {0, 20, 358, 5}));
}

// A quad drawn against the stencil is the same only when every stencil step before it is.
TEST(FrameDamage, AMaskedQuadChangesWithTheMasksBeforeIt) {
    auto masked = [](Frame& frame, float maskX) -> const FrameRecord& {
        // The order counts: the first square writes the mask, the second is drawn only inside it,
        // and the third ignores the stencil. Only the first one depends on maskX.
        frame.Stencil(StencilMode::Write).Square(maskX, 50, 40);
        frame.Stencil(StencilMode::Inside).Square(100, 50, 60);
        frame.Stencil(StencilMode::Off).Square(300, 150, 10);
        return frame.Done();
    };
    // Three named frames, because the records returned by masked live inside them and the first is
    // compared twice.
    Frame a, b, c;
    const FrameRecord& same = masked(a, 100);
    EXPECT_TRUE(FrameDamage::Between(same, masked(b, 100)).empty());
    auto areas = FrameDamage::Between(same, masked(c, 110));
    // This square is recorded alike in both frames; only the mask before it moved from 100 to 110,
    // yet its whole rectangle must be reported.
    EXPECT_TRUE(Covers(areas, {100, 50, 60, 60})) << "the quad inside the moved mask";
    EXPECT_FALSE(Covers(areas, {300, 150, 10, 10})) << "a quad that does not look at the stencil";
}

}  // namespace
