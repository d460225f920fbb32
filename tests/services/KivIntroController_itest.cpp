/*
 * Plays the opening scene and holds its animation against the clock: two words come in one after
 * the other, then the next scene loads. The fixture loads the scene and finds its controller;
 * RunUntil steps the world frame by frame until a condition holds, so a moment is known only to
 * about a frame. The checks of the main test depend on their order, because the world keeps
 * running on from one to the next. A separate test compares the jingle's volume with the effects
 * volume.
 */
#include <gtest/gtest.h>

#include <optional>

#include "audio/ZAudioSystem.h"
#include "audio/ZSfxManager.h"
#include "engine/ZEngine.h"
#include "platform/audio/AudioSource.h"
#include "platform/render/SpriteRenderer.h"
#include "services/KivIntroController.h"
#include "services/support/ServicesWorld.h"

namespace {

using Platform::Vec3;

class Intro : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(app.world->LoadSceneNow("Intro")) << app.world->LastLoadError();
        intro = app.world->FindComponent<Kiv::KivIntroController>();
        ASSERT_NE(intro, nullptr);
    }
    Vec3 Pos(Platform::SpriteRenderer* sr) const { return sr->GetTransform().Position(); }
    static void ExpectAt(Vec3 actual, Vec3 expected) {
        EXPECT_NEAR(actual.x, expected.x, 1e-4f);
        EXPECT_NEAR(actual.y, expected.y, 1e-4f);
        EXPECT_NEAR(actual.z, expected.z, 1e-4f);
    }
    // Runs frames until the condition holds; the time then, or none.
    template <typename F>
    std::optional<double> RunUntil(F condition, int maxFrames = 200) {
        // 200 frames of 0.02 s give up after 4 s of world time, so an event that does not come
        // fails the test instead of hanging it.
        for (int i = 0; i < maxFrames; ++i) {
            app.world.Frames(1, FrameTime);
            if (condition()) return app.world->Time();
        }
        return std::nullopt;
    }
    static constexpr float FrameTime = 0.02f;

    ServicesTest::ServicesWorld app;
    Kiv::KivIntroController* intro = nullptr;
};

TEST_F(Intro, BringsInBothWordsFromBelowThenLoadsTheNextSceneAfterTwoAndAHalfSeconds) {
    Platform::SpriteRenderer* kiv = intro->srKiv;
    Platform::SpriteRenderer* games = intro->srGames;
    // Read before any frame runs, while the sprites still stand where the scene puts them; the
    // animation must bring them back to exactly these places.
    const Vec3 kivPlace = Pos(kiv), gamesPlace = Pos(games), logoPlace = Pos(intro->srLogo);

    // After 0.5 s the jingle starts and the first word stands 1 unit below its place, clear.
    auto jingle = RunUntil([&] { return intro->audioSource->IsPlaying(); });
    ASSERT_TRUE(jingle);
    EXPECT_NEAR(*jingle, 0.5, 2 * FrameTime);
    EXPECT_TRUE(kiv->Object().IsActiveInHierarchy());
    ExpectAt(Pos(kiv), kivPlace - Vec3(0, 1, 0));
    EXPECT_EQ(kiv->color.a, 0);

    // Half way it has swung out to the left, on the curve through the middle point moved by (-1, 0).
    app.world.Frames(12, FrameTime);
    const float t = 12 * FrameTime / 0.5f;
    // The ends of the curve share one x and its middle point lies 1 to the left, so the offset is
    // -2(1 - t)t: with t = 12 * 0.02 / 0.5 = 0.48 that is about -0.499.
    EXPECT_NEAR(Pos(kiv).x, kivPlace.x - 2 * (1 - t) * t, 1e-3f);
    EXPECT_NEAR(kiv->color.a, t, 1e-3f);

    // The second word starts when the first has arrived exactly, and swings from the right.
    auto second = RunUntil([&] { return games->Object().IsActiveInHierarchy(); });
    ASSERT_TRUE(second);
    ExpectAt(Pos(kiv), kivPlace);
    EXPECT_EQ(kiv->color.a, 1);
    ExpectAt(Pos(games), gamesPlace - Vec3(0, 1, 0));
    app.world.Frames(12, FrameTime);
    EXPECT_GT(Pos(games).x, gamesPlace.x);

    auto loading = RunUntil([&] { return intro->IsLoading(); });
    ASSERT_TRUE(loading);
    EXPECT_GE(*loading, 2.5 - 1e-4);
    EXPECT_LE(*loading, 2.5 + 4 * FrameTime) << "plus a frame of polling per step";
    ExpectAt(Pos(games), gamesPlace);
    EXPECT_EQ(games->color.a, 1);
    ExpectAt(Pos(intro->srLogo), logoPlace);

    EXPECT_TRUE(RunUntil([&] { return app.world->ActiveSceneName() == "Menu"; }, 5));
}

TEST(IntroJingle, FollowsTheSoundEffectsSwitch) {
    for (float effects : {0.f, 1.f}) {
        SCOPED_TRACE(effects);
        ServicesTest::ServicesWorld app;
        ASSERT_TRUE(app.world->LoadSceneNow("QuietIntro")) << app.world->LastLoadError();
        auto* audio = Zorvel::Core::ZEngine::Instance()->GetSystem<Zorvel::Audio::ZAudioSystem>();
        // Set before the frames in which the jingle starts. At 0 the source still plays, but with
        // volume 0.8 * 0 = 0.
        audio->GetManager<Zorvel::Audio::ZSfxManager>()->SetVolume(effects);
        auto* intro = app.world->FindComponent<Kiv::KivIntroController>();
        app.world.Frames(40);
        ASSERT_TRUE(intro->audioSource->IsPlaying());
        EXPECT_FLOAT_EQ(intro->audioSource->Volume(), 0.8f * effects);
    }
}

}  // namespace
