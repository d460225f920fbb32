/*
 * Checks how materials are loaded and who shares them. A built-in name gives a new material at
 * each load, while a path gives one shared object, so a change made through one holder would reach
 * the others. Renderers avoid that by copying: SharedMaterial hands out the common object, and
 * GetMaterial first replaces it with a copy of the renderer's own.
 */
#include <gtest/gtest.h>

#include "platform/render/Material.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/resources/Resources.h"

using namespace Platform;

namespace {

Resources FixtureResources() {
    return Resources({std::filesystem::path(PIZZA_SOURCE_DIR) / "tests/platform/fixtures"});
}

TEST(Material, LoadsBuiltInsAndFilesAndRefusesUnknownShaders) {
    Resources resources = FixtureResources();
    std::string error;
    auto fill = Material::LoadAsset(resources, "Fill", error);
    ASSERT_TRUE(fill);
    EXPECT_EQ(fill->Shader(), "Fill");
    EXPECT_FLOAT_EQ(fill->GetFloat("_Fill"), 1) << "a fill draws everything until told otherwise";
    EXPECT_NE(Material::LoadAsset(resources, "Fill", error), fill) << "each built-in is a fresh material";

    auto half = Material::LoadAsset(resources, "materials/half", error);
    ASSERT_TRUE(half) << error;
    EXPECT_TRUE(half->IsFill());
    EXPECT_FLOAT_EQ(half->GetFloat("_Fill"), 0.5f);
    EXPECT_FLOAT_EQ(half->GetFloat("_FillVertical"), 1);
    // A property that was never set reads as 0 instead of failing.
    EXPECT_FLOAT_EQ(half->GetFloat("_Missing"), 0);
    EXPECT_EQ(half->ResourcePath(), "materials/half");
    EXPECT_EQ(Material::LoadAsset(resources, "materials/half", error), half) << "files are shared";

    for (const char* bad : {"materials/unknownShader", "materials/none"}) {
        // Cleared for each path, so that the text of an earlier failure cannot satisfy the search
        // below.
        error.clear();
        EXPECT_EQ(Material::LoadAsset(resources, bad, error), nullptr) << bad;
        EXPECT_NE(error.find(bad), std::string::npos) << error;
    }
}

TEST(Material, CopiesAreIndependentAndRenderersTakeTheirOwnCopyWhenChanged) {
    Material original("Fill");
    Material copy = original;
    copy.SetFloat("_Fill", 0.25f);
    EXPECT_FLOAT_EQ(original.GetFloat("_Fill"), 1);
    EXPECT_FLOAT_EQ(copy.GetFloat("_Fill"), 0.25f);

    auto shared = std::make_shared<Material>("Fill");
    SpriteRenderer a, b;
    a.SetSharedMaterial(shared);
    b.SetSharedMaterial(shared);
    // The first GetMaterial call swaps in the copy before SetFloat writes to it, so neither the
    // shared material nor b sees the 0.
    a.GetMaterial().SetFloat("_Fill", 0);
    EXPECT_FLOAT_EQ(shared->GetFloat("_Fill"), 1) << "the shared material is untouched";
    EXPECT_EQ(b.SharedMaterial(), shared);
    EXPECT_NE(a.SharedMaterial(), shared);
    // From now on SharedMaterial returns the own copy too, and a second GetMaterial must not copy
    // again.
    EXPECT_EQ(&a.GetMaterial(), a.SharedMaterial().get()) << "the own copy is made once";
    EXPECT_FLOAT_EQ(a.SharedMaterial()->GetFloat("_Fill"), 0);

    SpriteRenderer plain;
    EXPECT_EQ(plain.GetMaterial().Shader(), "Sprite")
        << "a renderer without a material gets a sprite material";
}

}  // namespace
