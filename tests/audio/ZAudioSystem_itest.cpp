#include "audio/ZAudioSystem.h"

#include <gtest/gtest.h>

#include "audio/AudioComponents.h"
#include "audio/ZBgmManager.h"
#include "audio/ZSfxManager.h"
#include "engine/EngineComponents.h"
#include "platform/support/TestWorld.h"

using namespace Zorvel::Audio;
using Zorvel::Core::ZEngine;

namespace {

class AudioSystemScenes : public ::testing::Test {
protected:
    void SetUp() override {
        auto& registry = Platform::ComponentRegistry::Global();
        Zorvel::RegisterAudioComponents(registry);
    }
    TestSupport::TestWorld world{{"tests/audio/fixtures"}};
};

TEST_F(AudioSystemScenes, RunsItsManagersFromTheEngineAndFollowsSceneLoads) {
    ASSERT_TRUE(world->LoadSceneNow("Menu")) << world->LastLoadError();
    auto* audio = ZEngine::Instance()->GetSystem<ZAudioSystem>();
    ASSERT_NE(audio, nullptr);
    auto* sfx = audio->GetManager<ZSfxManager>();
    auto* bgm = audio->GetManager<ZBgmManager>();
    ASSERT_NE(sfx, nullptr);
    ASSERT_NE(bgm, nullptr);
    EXPECT_EQ(audio->GetManager<IAudioManager>(), sfx) << "the first manager in hierarchy order";
    EXPECT_EQ(sfx->Sources().size(), 4u);

    // The menu's music started with the scene; effects play and end with the engine's frames.
    EXPECT_EQ(bgm->Sound()->AudioName(), "track1");
    sfx->PlaySound("tap");
    world.Frames(1, 0.125f);
    EXPECT_TRUE(sfx->IsSoundPlaying("tap"));
    world.Frames(1, 0.125f);
    EXPECT_FALSE(sfx->IsSoundPlaying("tap"));

    // Effects carry on across a scene load; the music switches to the new scene's set.
    sfx->PlaySound("pop");
    ASSERT_TRUE(world->LoadSceneNow("Game"));
    EXPECT_TRUE(sfx->IsSoundPlaying("pop"));
    EXPECT_EQ(bgm->Sound()->AudioName(), "track3");
    EXPECT_EQ(bgm->CurrentSet()->sceneName, "Game");

    // Back in the menu (whose engine gives way to the running one) the menu's set starts again.
    ASSERT_TRUE(world->LoadSceneNow("Menu"));
    world.Frames(1);
    EXPECT_EQ(ZEngine::Instance()->GetSystem<ZAudioSystem>(), audio);
    EXPECT_EQ(bgm->Sound()->AudioName(), "track1");
    EXPECT_EQ(bgm->CurrentSet()->bgms[1].loopCount, 2);
}

}  // namespace
