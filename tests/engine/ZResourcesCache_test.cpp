/*
 * Checks which lookups of the cache reach the asset loader and which are answered from memory. A
 * small asset type counts its own loads, so the first test can tell a cached answer from a fresh
 * one. The second test fills the same cache template with scene objects, which are found by name
 * through a world's assets.
 */
#include "engine/ZResourcesCache.h"

#include <gtest/gtest.h>

#include "platform/app/PlatformComponents.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/support/TestWorld.h"

namespace {

// A stand-in asset that counts how often it is loaded; "missing/..." paths do not exist.
struct CountedAsset {
    static inline int loads = 0;
    std::string path;
    static std::shared_ptr<CountedAsset> LoadAsset(Platform::Resources&, const std::string& path,
                                                   std::string& error) {
        ++loads;
        if (path.starts_with("missing/")) {
            error = "no " + path;
            return nullptr;
        }
        return std::make_shared<CountedAsset>(CountedAsset{path});
    }
    const std::string& ResourcePath() const { return path; }
};

TEST(ResourcesCache, LoadsEachPathOnceAndAsksAgainForMissingOnes) {
    TestSupport::TestWorld world;
    Zorvel::ZResourcesCache<CountedAsset> cache;
    // The counter is static and so outlives a single test; it is set to zero here so that the
    // totals below start from a known value.
    CountedAsset::loads = 0;
    auto first = cache.Load("flavors/cocoa");
    EXPECT_EQ(cache.Load("flavors/cocoa"), first);
    EXPECT_EQ(cache.CombinePathAndLoad("flavors", "cocoa"), first);
    EXPECT_EQ(CountedAsset::loads, 1);
    EXPECT_EQ(first->path, "flavors/cocoa");

    // A failed load is not remembered: the cocoa path cost one load and the two requests for mint
    // cost one each, which makes 3.
    EXPECT_EQ(cache.Load("missing/mint"), nullptr);
    EXPECT_EQ(cache.Load("missing/mint"), nullptr);
    EXPECT_EQ(CountedAsset::loads, 3);
}

TEST(ResourcesCache, LoadsPrefabsByName) {
    TestSupport::TestWorld world{{"tests/engine/fixtures"}};
    Zorvel::ZResourcesCache<Platform::SceneObject> cache(&world->Assets());
    Platform::RegisterPlatformComponents(Platform::ComponentRegistry::Global());
    auto sparkle = cache.Load("Sparkle");
    ASSERT_NE(sparkle, nullptr);
    EXPECT_EQ(sparkle->Name(), "Sparkle");
    EXPECT_EQ(cache.Load("Nothing"), nullptr);
}

}  // namespace
