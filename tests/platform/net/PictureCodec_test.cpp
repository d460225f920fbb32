/*
 * Encodes a small four-coloured texture as PNG and as JPEG, decodes the bytes and compares the
 * result with the source, then gives the decoder input it must refuse. The encoders fill a byte
 * vector while the reading side takes a string, so Text carries the bytes across.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "platform/net/PictureCodec.h"
#include "platform/resources/Texture.h"

namespace {

using Platform::Color;
using Platform::PictureCodec;
using Platform::Texture;

// Four colour quarters, so a picture that comes back turned or mirrored shows.
Texture Quarters() {
    // Width and height differ, so a swap of the two shows as well; each quarter is 4 by 3 pixels.
    Texture t(8, 6);
    for (int y = 0; y < 6; ++y)
        for (int x = 0; x < 8; ++x)
            t.SetPixel(x, y,
                       x < 4 ? (y < 3 ? Color{1, 0, 0, 1} : Color{0, 1, 0, 1})
                             : (y < 3 ? Color{0, 0, 1, 1} : Color{1, 1, 0, 1}));
    return t;
}

std::string Text(const std::vector<std::uint8_t>& bytes) {
    return std::string(bytes.begin(), bytes.end());
}

TEST(PictureCodec, PngComesBackExactlyAndJpegClose) {
    Texture picture = Quarters();
    std::string error;
    std::vector<std::uint8_t> png, jpeg;
    ASSERT_TRUE(PictureCodec::EncodePng(picture, png, error)) << error;
    ASSERT_TRUE(PictureCodec::EncodeJpeg(picture, jpeg, error)) << error;
    EXPECT_TRUE(PictureCodec::LooksLikePicture(Text(png)));
    EXPECT_TRUE(PictureCodec::LooksLikePicture(Text(jpeg)));

    auto fromPng = PictureCodec::Decode(Text(png), error);
    ASSERT_TRUE(fromPng) << error;
    EXPECT_EQ(fromPng->Pixels(), picture.Pixels());

    auto fromJpeg = PictureCodec::Decode(Text(jpeg), error);
    ASSERT_TRUE(fromJpeg) << error;
    ASSERT_EQ(fromJpeg->Width(), 8);
    ASSERT_EQ(fromJpeg->Height(), 6);
    // JPEG is lossy, so this pixel of the red quarter needs only to be clearly red, not equal.
    Color corner = fromJpeg->GetPixel(0, 0);
    EXPECT_GT(corner.r, 0.7f);
    EXPECT_LT(corner.g, 0.3f);
}

TEST(PictureCodec, WhatIsNotAWholePictureIsRefusedWithAReason) {
    std::vector<std::uint8_t> png;
    std::string error;
    ASSERT_TRUE(PictureCodec::EncodePng(Quarters(), png, error));
    // The first half still holds the PNG signature, so LooksLikePicture accepts what Decode
    // refuses.
    std::string cut = Text(png).substr(0, png.size() / 2);
    for (const std::string& bytes : {std::string(), std::string("{\"sfxOn\":true}"), cut}) {
        // Emptied each round, or the reason from an earlier input would satisfy the check below.
        error.clear();
        EXPECT_FALSE(PictureCodec::Decode(bytes, error)) << bytes.size();
        EXPECT_FALSE(error.empty());
    }
    EXPECT_TRUE(PictureCodec::LooksLikePicture(cut));
    EXPECT_FALSE(PictureCodec::LooksLikePicture("{\"sfxOn\":true}"));
    EXPECT_FALSE(PictureCodec::EncodePng(Texture(0, 0), png, error));
}

}  // namespace
