/*
 * Saves a small picture into a test world's data folder and reads it back as a texture and as a
 * sprite, then tries the inputs that must be refused. Lookups answer with a bool and hand the
 * texture over through an out parameter, which stays null on a miss.
 */
#include "engine/TextureExt.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "platform/support/TestWorld.h"

using Zorvel::TextureExt;

TEST(TextureExt, SavesAndFindsPicturesInTheDataFolder) {
    TestSupport::TestWorld world;
    TextureExt::TexturePtr found;
    EXPECT_FALSE(TextureExt::TextureExists("pizza.png", found));
    EXPECT_EQ(found, nullptr);

    Platform::Texture picture(4, 2);
    picture.Fill({1, 0, 0, 1});
    picture.SetPixel(3, 1, {0, 0, 1, 0.5f});
    ASSERT_TRUE(TextureExt::SaveTexture(picture, "pizza.png"));
    // The name with ".saving" added must be gone once a save has succeeded, leaving just the
    // finished picture.
    EXPECT_FALSE(std::filesystem::exists(world.DataFolder() / "pizza.png.saving"));

    ASSERT_TRUE(TextureExt::TextureExists("pizza.png", found));
    ASSERT_NE(found, nullptr);
    EXPECT_EQ(found->Width(), 4);
    EXPECT_EQ(found->GetPixel(0, 0), Platform::Color(1, 0, 0, 1));
    // An eight-bit channel cannot hold 0.5 exactly; 128/255 is about 0.502, so the alpha is
    // compared with a tolerance.
    EXPECT_NEAR(found->GetPixel(3, 1).a, 0.5f, 0.01f);

    auto sprite = TextureExt::ToSprite(world.DataFolder() / "pizza.png");
    ASSERT_NE(sprite, nullptr);
    EXPECT_EQ(sprite->Pivot(), Platform::Vec2(0.5f, 0.5f));
    EXPECT_EQ(sprite->PixelSize(), Platform::Vec2(4, 2));
}

TEST(TextureExt, RefusesNamesOutsideTheFolderAndBadFiles) {
    TestSupport::TestWorld world;
    Platform::Texture picture(1, 1);
    EXPECT_FALSE(TextureExt::SaveTexture(picture, "../escape.png"));
    EXPECT_FALSE(std::filesystem::exists(world.DataFolder().parent_path() / "escape.png"));
    // The file exists but does not decode, so existence alone is not enough for TextureExists.
    ASSERT_TRUE(world->Data().Write("broken.png", "not a picture"));
    TextureExt::TexturePtr found;
    EXPECT_FALSE(TextureExt::TextureExists("broken.png", found));
    EXPECT_EQ(TextureExt::ToSprite(TextureExt::TexturePtr{}), nullptr);
}
