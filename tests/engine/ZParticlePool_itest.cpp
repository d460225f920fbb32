/*
 * Loads a fixture scene holding a particle pool and runs it through the scene's own start-up,
 * instead of initialising the pool by hand. It follows one effect from activation to its return to
 * the pool, and then a second id that grows.
 */
#include <gtest/gtest.h>

#include "engine/EngineComponents.h"
#include "engine/ZParticleObject.h"
#include "engine/ZParticlePool.h"
#include "platform/support/TestWorld.h"

using Zorvel::TwoDee::ZParticlePool;

namespace {

TEST(ParticlePoolScene, IsConfiguredInTheSceneAndRunByItsStarter) {
    auto& registry = Platform::ComponentRegistry::Global();
    // The component types are registered before the scene is loaded, since loading has to create
    // the pool from the scene's data.
    Zorvel::RegisterEngineComponents(registry);
    TestSupport::TestWorld world{{"tests/engine/fixtures"}};
    ASSERT_TRUE(world->LoadSceneNow("Particles")) << world->LastLoadError();
    auto* pool = world->FindObject("/Particles")->GetComponent<ZParticlePool>();
    ASSERT_NE(pool, nullptr);
    ASSERT_EQ(pool->templates.size(), 2u);
    EXPECT_EQ(pool->templates[1].effectTemplate,
              world->FindObject("/Particles/Puff")->GetComponent<Platform::ParticleEffect>());

    world.Frames(1);  // the starter initialises its controllers before the first frame
    ASSERT_EQ(pool->Objects().size(), 4u);
    auto* sparkle = pool->Activate("sparkle", {2, 3, 0});
    ASSERT_NE(sparkle, nullptr);
    // The given z of 0 is ignored: x and y are taken, and the effect keeps its own z of -2.
    EXPECT_EQ(sparkle->Position(), Platform::Vec3(2, 3, -2));
    world.Frames(1, 0.125f);
    EXPECT_EQ(sparkle->Particle()->ParticleCount(), 6u);
    world.Frames(6, 0.125f);
    EXPECT_FALSE(sparkle->Particle()->Object().IsActiveSelf()) << "back in the pool once finished";

    pool->Activate("puff", {});
    EXPECT_NE(pool->Activate("puff", {}), nullptr);
    // The second "puff" found none free and was cloned, taking the total from 4 to 5.
    EXPECT_EQ(pool->Objects().size(), 5u);
}

}  // namespace
