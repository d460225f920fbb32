/*
 * Loads pictures as sprites and checks their size, pivot and local rectangle, the messages for
 * files that are refused, and sprites made straight from a texture. Size in world units is pixels
 * divided by pixels per unit, and the rectangle is placed so that the pivot falls on the origin. A
 * sidecar file can replace the default scale and the centred pivot.
 */
#include <gtest/gtest.h>

#include "platform/resources/Resources.h"
#include "platform/resources/Sprite.h"
#include "platform/resources/Texture.h"

using namespace Platform;

namespace {

Resources FixtureResources() {
    return Resources({std::filesystem::path(PIZZA_SOURCE_DIR) / "tests/platform/fixtures"});
}

TEST(Sprite, SizeInWorldUnitsAndPivotComeFromTheFileAndItsSidecar) {
    // Without a sidecar 100 pixels make one unit: 250 x 120 becomes 2.5 x 1.2, and the centred
    // pivot puts the lower-left corner at (-1.25, -0.6). The pinned sprite has 50 pixels per unit,
    // so 200 x 50 becomes 4 x 1 and starts at (-2, 0).
    struct Case {
        const char* path;
        Vec2 pixels;
        Vec2 size;
        Vec2 pivot;
        Rect local;
    } cases[] = {
        {"images/blob",
         {250, 120},
         {2.5f, 1.2f},
         {0.5f, 0.5f},
         {-1.25f, -0.6f, 2.5f, 1.2f}},  // SVG width/height
        {"images/viewbox",
         {64, 32},
         {0.64f, 0.32f},
         {0.5f, 0.5f},
         {-0.32f, -0.16f, 0.64f, 0.32f}},                                                       // viewBox
        {"images/red", {3, 2}, {0.03f, 0.02f}, {0.5f, 0.5f}, {-0.015f, -0.01f, 0.03f, 0.02f}},  // PNG
        {"sprites/pinned",
         {200, 50},
         {4, 1},
         {0.5f, 0},
         {-2, 0, 4, 1}},  // sidecar: 50 px per unit, bottom pivot
    };
    Resources resources = FixtureResources();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path);
        std::string error;
        auto sprite = Sprite::LoadAsset(resources, c.path, error);
        ASSERT_TRUE(sprite) << error;
        EXPECT_EQ(sprite->PixelSize(), c.pixels);
        EXPECT_NEAR(sprite->Size().x, c.size.x, 1e-5f);
        EXPECT_NEAR(sprite->Size().y, c.size.y, 1e-5f);
        EXPECT_EQ(sprite->Pivot(), c.pivot);
        Rect r = sprite->LocalRect();
        EXPECT_NEAR(r.x, c.local.x, 1e-5f);
        EXPECT_NEAR(r.y, c.local.y, 1e-5f);
        EXPECT_NEAR(r.width, c.local.width, 1e-5f);
        EXPECT_EQ(sprite->ResourcePath(), c.path);
        // This compares pointers, so a second load through the same Resources must return the very
        // same object, not an equal one.
        EXPECT_EQ(Sprite::LoadAsset(resources, c.path, error), sprite) << "loaded once and shared";
    }
}

TEST(Sprite, MissingFilesAndBadSidecarsAreRefusedWithTheirName) {
    Resources resources = FixtureResources();
    struct Case {
        const char* path;
        // Only a part of the error text, which has to name the file or the path asked for.
        const char* message;
    } cases[] = {
        {"sprites/nothing", "no sprite \"sprites/nothing\""},
        {"sprites/badside", "sprites/badside.sprite.json: pivot must be [x, y]"},
        // Sizes beyond a float, or infinite, used to be cast to int; a huge scale or pivot made an
        // invisible sprite or a rectangle of NaNs.
        {"sprites/hugeside", "hugeside.svg: the picture's size cannot be read, or is not from 1 to 16384"},
        {"sprites/infside", "infside.svg: the picture's size cannot be read"},
        {"sprites/hugebox", "hugebox.svg: the picture's size cannot be read"},
        {"sprites/hugeppu",
         "sprites/hugeppu.sprite.json: pixelsPerUnit must be a number from 0.01 to 100000"},
        {"sprites/farpivot", "sprites/farpivot.sprite.json: pivot must be [x, y], each from -100 to 100"},
        {"../fixtures/images/blob", "no sprite"}};
    for (const auto& c : cases) {
        // A fresh string for each case keeps an earlier message from satisfying the search below.
        std::string error;
        EXPECT_EQ(Sprite::LoadAsset(resources, c.path, error), nullptr) << c.path;
        EXPECT_NE(error.find(c.message), std::string::npos) << error;
    }
}

TEST(Sprite, ATextureMakesASpriteOfItsWholeSizeThatDecodedPicturesShare) {
    std::string error;
    auto texture = Texture::FromFile(
        std::filesystem::path(PIZZA_SOURCE_DIR) / "tests/platform/fixtures/images/red.png", error);
    ASSERT_TRUE(texture) << error;
    EXPECT_EQ(texture->Width(), 3);
    EXPECT_EQ(texture->Height(), 2);
    // The limits are loose because it is enough that the pixel is clearly red.
    Color c = texture->GetPixel(0, 0);
    EXPECT_GT(c.r, 0.9f);
    EXPECT_LT(c.g, 0.1f);
    auto sprite = Sprite::FromTexture(texture);
    EXPECT_EQ(sprite->PixelSize(), (Vec2{3, 2}));
    EXPECT_EQ(sprite->Pivot(), (Vec2{0.5f, 0.5f}));
    EXPECT_EQ(sprite->GetTexture(), texture);
    // No texture gives no sprite, without an error.
    EXPECT_EQ(Sprite::FromTexture(nullptr), nullptr);
}

}  // namespace
