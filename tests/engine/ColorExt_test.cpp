/*
 * Tests the conversion of colours between hex text, byte channels and float channels, and the
 * small helpers for alpha. Parsing and writing are also run against each other to show that a
 * colour survives the round trip.
 */
#include "engine/ColorExt.h"

#include <gtest/gtest.h>

using Platform::Color;
using Zorvel::Color32;
using Zorvel::ColorExt;

namespace {

void ExpectColor(Color actual, Color expected) {
    EXPECT_FLOAT_EQ(actual.r, expected.r);
    EXPECT_FLOAT_EQ(actual.g, expected.g);
    EXPECT_FLOAT_EQ(actual.b, expected.b);
    EXPECT_FLOAT_EQ(actual.a, expected.a);
}

}  // namespace

TEST(ColorExt, HexToColorReadsAlphaOnlyFromEightDigits) {
    ExpectColor(ColorExt::HexToColor("#FF000080"), {1, 0, 0, 128 / 255.f});
    ExpectColor(ColorExt::HexToColor("00FF00"), {0, 1, 0, 1});
    ExpectColor(ColorExt::HexToColor("0x0000ff"), {0, 0, 1, 1});
    ExpectColor(ColorExt::HexToColor("#zz8000"), {0, 128 / 255.f, 0, 1});  // an unreadable pair is 0
    // Missing green and blue pairs read as 0, while missing alpha reads as opaque.
    ExpectColor(ColorExt::HexToColor("#FF"), {1, 0, 0, 1});
}

TEST(ColorExt, ColorToHexWritesFourUpperCasePairs) {
    // 10 becomes 0A, so each channel keeps two digits.
    EXPECT_EQ(ColorExt::ColorToHex(Color32(255, 10, 0, 171)), "FF0A00AB");
    ExpectColor(ColorExt::HexToColor(ColorExt::ColorToHex(Color32(255, 0, 255, 0))), {1, 0, 1, 0});
}

TEST(ColorExt, AlphaHelpers) {
    EXPECT_TRUE(ColorExt::IsTransparent(Color32(9, 9, 9, 0)));
    EXPECT_EQ(ColorExt::WithAlpha(Color32(1, 2, 3, 4), 200), Color32(1, 2, 3, 200));
    EXPECT_EQ(ColorExt::SetAlpha(Color(0.5f, 0.5f, 0.5f, 1), 0.25f).a, 0.25f);
    EXPECT_EQ(ColorExt::ToFloats(Color(0.1f, 0.2f, 0.3f, 0.4f))[2], 0.3f);
    // Channels are clamped and then rounded: 0.5 * 255 = 127.5 gives 128, -1 gives 0 and 2 gives
    // 255.
    EXPECT_EQ(Color32::From(Color(1.f, 0.5f, -1.f, 2.f)), Color32(255, 128, 0, 255));
}
