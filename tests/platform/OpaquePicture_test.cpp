#include "platform/render/OpaquePicture.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

using namespace Platform;

namespace {

std::vector<std::uint8_t> Flat(int w, int h, std::uint8_t r, std::uint8_t g, std::uint8_t b) {
    std::vector<std::uint8_t> pixels;
    for (int i = 0; i < w * h; ++i) pixels.insert(pixels.end(), {r, g, b, 255});
    return pixels;
}

struct Decoded {
    float r, g, b;
};

Decoded Decode(std::uint16_t p) {
    return {(p >> 11) * 255.f / 31, ((p >> 5) & 63) * 255.f / 63, (p & 31) * 255.f / 31};
}

TEST(OpaquePicture, APictureIsOpaqueWhenEveryPixelIsButALittleOfItsLastColumnOrRow) {
    struct Case {
        const char* what;
        int x, y, alpha;
        bool opaque;
    } cases[] = {
        {"every pixel full", 0, 0, 255, true},
        {"an inner pixel nearly full", 2, 1, 254, false},
        {"the first column partly covered", 0, 2, 200, false},
        {"the last column partly covered", 3, 1, 200, true},
        {"the last row half covered", 1, 3, 128, true},
        {"the last row less than half covered", 1, 3, 127, false},
        {"the corner empty", 3, 3, 0, false},
    };
    for (const Case& c : cases) {
        auto pixels = Flat(4, 4, 10, 20, 30);
        pixels[(c.y * 4 + c.x) * 4 + 3] = static_cast<std::uint8_t>(c.alpha);
        EXPECT_EQ(OpaquePicture::IsOpaque(pixels.data(), 4, 4), c.opaque) << c.what;
    }
}

// Over each 4 x 4 block the dither's mean is the colour itself, to within a fraction of a level; black,
// white and the pure colours are exact at every pixel.
TEST(OpaquePicture, SixteenBitPixelsKeepTheColourOnAverage) {
    for (std::uint8_t value : {0, 1, 37, 100, 127, 128, 200, 254, 255}) {
        SCOPED_TRACE(static_cast<int>(value));
        auto pixels = Flat(8, 4, value, value, static_cast<std::uint8_t>(255 - value));
        auto packed = OpaquePicture::ToRgb565(pixels.data(), 8, 4);
        ASSERT_EQ(packed.size(), 32u);
        Decoded sum{0, 0, 0};
        for (int i = 0; i < 16; ++i) {
            Decoded d = Decode(packed[i]);
            sum = {sum.r + d.r, sum.g + d.g, sum.b + d.b};
            if (value == 0 || value == 255) {
                EXPECT_FLOAT_EQ(d.r, value);
                EXPECT_FLOAT_EQ(d.b, 255 - value);
            }
        }
        EXPECT_NEAR(sum.r / 16, value, 0.6);
        EXPECT_NEAR(sum.g / 16, value, 0.6);
        EXPECT_NEAR(sum.b / 16, 255 - value, 0.6);
        EXPECT_EQ(packed[3], packed[7]) << "the pattern repeats every four pixels";
    }
}

// A partly covered edge pixel is premultiplied: it is given the colour of what covers it.
TEST(OpaquePicture, APartlyCoveredEdgePixelTakesTheColourOfWhatCoversIt) {
    auto pixels = Flat(2, 1, 255, 0, 0);
    pixels[4] = 160;  // the last column, red at 160 of 255 covered
    pixels[7] = 160;
    auto packed = OpaquePicture::ToRgb565(pixels.data(), 2, 1);
    EXPECT_EQ(packed[1], 0xF800) << "pure red";
}

}  // namespace
