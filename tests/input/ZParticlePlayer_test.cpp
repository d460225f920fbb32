/*
 * Checks that moving a finger over a touch surface plays pooled particle effects at the finger's
 * place in the world. A touch goes from the surface to the player, which asks the pool for a copy
 * of the effect named by its swipe id; the tests then read the places of the pool's active
 * objects. The player gets its pool by way of a starter, so the fixture sets up the whole scene
 * and runs a frame before a test begins.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/SceneStarter.h"
#include "engine/ZParticleObject.h"
#include "engine/ZParticlePool.h"
#include "input/ZParticlePlayer.h"
#include "platform/particles/ParticleEffect.h"
#include "platform/support/PointerScene.h"

using namespace Platform;
using Zorvel::TwoDee::ZParticleObject;
using Zorvel::TwoDee::ZParticlePlayer;
using Zorvel::TwoDee::ZParticlePool;
using Zorvel::UI::ZTouchSurface;

namespace {

// A scene with a particle pool of a "trail" effect (three copies at z = -1), a full-screen touch surface,
// and the particle player, both controllers listed on the scene's starter (the player first).
class ZParticlePlayerTest : public ::testing::Test, public TestSupport::PointerScene {
protected:
    ZParticlePlayerTest() {
        SceneObject& poolObject = world->CreateObject("Pool");
        SceneObject& trail = world->CreateObject("Trail", &poolObject);
        trail.GetTransform().SetLocalPosition({0, 0, -1});
        trail.SetActive(false);
        auto& effect = trail.AddComponent<ParticleEffect>();
        effect.duration = 0.2f;
        pool = &poolObject.AddComponent<ZParticlePool>();
        pool->templates.push_back({&effect, "trail", 3, false});

        SceneObject& canvas = MakeCanvas();
        surface = &Panel(canvas, "surface", {960, 540}, {1920, 1080}).AddComponent<ZTouchSurface>();
        SceneObject& playerObject = world->CreateObject("Player");
        player = &playerObject.AddComponent<ZParticlePlayer>();
        player->renderCamera = camera;
        player->touchSurface = surface;
        player->swipeParticleId = "trail";

        auto& starter = world->CreateObject("Starter").AddComponent<Zorvel::Core::SceneStarter>();
        starter.m_sceneControllerObjs = {&playerObject, &poolObject};
        // The starter gets this frame to initialise both controllers before a test uses them.
        world.Frames(1);
    }

    // The places of the playing effects, rounded to hundredths.
    std::vector<Vec3> Playing() const {
        // Rounded values can be compared exactly, whatever small error the way from screen to
        // world adds.
        auto round = [](float v) { return std::round(v * 100) / 100; };
        std::vector<Vec3> at;
        for (auto* o : pool->Pool().ActiveObjects()) {
            Vec3 p = static_cast<ZParticleObject*>(o)->Position();
            at.push_back({round(p.x), round(p.y), round(p.z)});
        }
        return at;
    }

    ZParticlePool* pool = nullptr;
    ZTouchSurface* surface = nullptr;
    ZParticlePlayer* player = nullptr;
};

TEST_F(ZParticlePlayerTest, EveryMoveOfATouchPlaysTheTrailWhereTheFingerIs) {
    EXPECT_EQ(player->ParticlePool(), pool) << "found once every controller was initialised";
    Press(0, {0, 0});
    EXPECT_TRUE(Playing().empty()) << "a press is not a move";
    Move(0, {1, 2});  // begins the drag and is its first step: two moving touches
    Move(0, {3, 2});
    // x and y follow the finger while z stays at the template's -1. The three entries are all the
    // copies the pool was given, and the first two are still playing when the third starts.
    EXPECT_EQ(Playing(), (std::vector<Vec3>{{1, 2, -1}, {1, 2, -1}, {3, 2, -1}}));
    Release(0, {3, 2});
}

TEST_F(ZParticlePlayerTest, AnEmptyIdPlaysNothing) {
    player->PlayParticle("", Vec2{960, 540});
    player->PlayParticle("", Vec3{0, 0, 0});
    // Cleared after the set-up, so the player has to look at the id at each touch.
    player->swipeParticleId.clear();
    Press(0, {0, 0});
    Move(0, {1, 2});
    EXPECT_TRUE(Playing().empty());
    // (960, 540) is the middle of the screen and world (0, 0); 60 pixels to the right make one
    // unit, so the effect plays at x = 1.
    player->PlayParticle("trail", Vec2{960 + 60, 540});
    EXPECT_EQ(Playing(), (std::vector<Vec3>{{1, 0, -1}}));
}

// Stands in for a scene's starter that knows only the pool.
class PoolOnlyStarter : public Zorvel::Core::ISceneStarter {
public:
    explicit PoolOnlyStarter(ZParticlePool& pool) : controllers_{&pool} {}
    Zorvel::Core::ZEngine* Engine() const override { return nullptr; }
    const std::vector<Zorvel::Core::ISceneController*>& Controllers() const override { return controllers_; }

private:
    std::vector<Zorvel::Core::ISceneController*> controllers_;
};

TEST_F(ZParticlePlayerTest, APlayerThatGoesBeforeItsSurfaceLeavesNothingBehind) {
    auto& late = world->CreateObject("LatePlayer").AddComponent<ZParticlePlayer>();
    late.touchSurface = surface;
    late.swipeParticleId = "trail";
    PoolOnlyStarter starter(*pool);
    // The scene's starter has already run, so this player is initialised and started by hand, in
    // that order.
    late.InitSceneController(starter);
    starter.OnStartSceneController.Raise(starter);
    player->swipeParticleId.clear();  // only the late player draws

    Press(0, {0, 0});
    Move(0, {1, 1});
    EXPECT_EQ(Playing().size(), 2u);
    Release(0, {1, 1});
    world->Destroy(&late.Object());
    world.Frames(1);
    Press(0, {0, 0});
    Move(0, {1, 2});
    // Two effects from the first touch are still playing and one copy is free, so a call to the
    // destroyed player's handler would raise the count.
    EXPECT_EQ(Playing().size(), 2u) << "the surface no longer calls the player that went";
}

}  // namespace
