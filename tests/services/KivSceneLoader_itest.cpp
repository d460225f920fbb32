#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ZCoreExt.h"
#include "engine/ZEngine.h"
#include "platform/ui/CanvasGroup.h"
#include "services/KivSceneLoader.h"
#include "services/support/ServicesWorld.h"

namespace {

// What one frame looked like after it ran.
struct Frame {
    float time;
    float alpha;
    bool active;
    std::string scene;
};

class SceneLoader : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(app.world->LoadSceneNow("LoaderBoot")) << app.world->LastLoadError();
        loader = Zorvel::Core::ZEngine::Instance()->GetSystem<Kiv::KivSceneLoader>();
        ASSERT_NE(loader, nullptr);
        ASSERT_EQ(Zorvel::Core::ZEngine::Instance()->GetSystem<Zorvel::Tasks::ZTaskQueue>(), loader);
    }
    std::vector<Frame> Run(int frames) {
        std::vector<Frame> out;
        for (int i = 0; i < frames; ++i) {
            app.world.Frames(1, FrameTime);
            out.push_back({static_cast<float>(app.world->Time()), loader->canvasGroup->alpha,
                           loader->Object().IsActiveSelf(), app.world->ActiveSceneName()});
        }
        return out;
    }
    static constexpr float FrameTime = 0.05f;

    ServicesTest::ServicesWorld app;
    Kiv::KivSceneLoader* loader = nullptr;
};

TEST_F(SceneLoader, FadesInRunsTheTasksLoadsTheSceneAndFadesOutOverIt) {
    EXPECT_FALSE(loader->Object().IsActiveSelf()) << "hidden until a scene change";
    std::vector<std::string> order;
    Zorvel::Core::ZCoreExt::LoadScene(*loader, "Menu",
                                      [&] { order.push_back("act in " + app.world->ActiveSceneName()); });
    EXPECT_TRUE(loader->Object().IsActiveSelf());
    EXPECT_EQ(loader->canvasGroup->alpha, 0) << "the cover starts clear";

    std::vector<Frame> frames = Run(40);
    EXPECT_NEAR(frames[0].alpha, 0.5f, 1e-3f) << "out-expo: 1 - 2^(-10 t) at t = 0.1";

    // Fade-in: values above 0.9 show as 1, and the old scene stays until the fade-in is over.
    std::size_t loaded = 0;
    while (frames[loaded].scene != "Menu") ++loaded;
    EXPECT_GE(frames[loaded].time, 0.5f);
    for (std::size_t i = 0; i < loaded; ++i)
        EXPECT_TRUE(frames[i].alpha == 1 || frames[i].alpha <= 0.9f) << i;
    EXPECT_EQ(frames[loaded - 1].alpha, 1);
    EXPECT_EQ(order, std::vector<std::string>{"act in LoaderBoot"});

    // Fade-out: it starts with the frame that loads the new scene and takes 0.5 s; in-expo falls slowly
    // at first, so the cover stays opaque a while and then jumps from 1 to 0.9 or below.
    std::size_t fading = loaded;
    while (frames[fading].alpha == 1) ++fading;
    EXPECT_GT(frames[fading].time - frames[loaded].time, 0.25f);
    EXPECT_GT(frames[fading].alpha, 0.f);
    EXPECT_LE(frames[fading].alpha, 0.9f);
    std::size_t hidden = fading;
    while (frames[hidden].active) ++hidden;
    EXPECT_NEAR(frames[hidden].time - frames[loaded].time, 0.5f, 1.5f * FrameTime);
    EXPECT_EQ(frames[hidden].alpha, 0);
    EXPECT_FALSE(loader->IsBusy());
}

TEST_F(SceneLoader, ASecondChangeWhileTheFirstRunsFadesInAgainAndIsDropped) {
    Zorvel::Core::ZCoreExt::LoadScene(*loader, "Menu");
    std::vector<Frame> frames = Run(12);  // fade-in done, the task is queued
    ASSERT_TRUE(loader->IsBusy());
    Zorvel::Core::ZCoreExt::LoadScene(*loader, "Game");
    EXPECT_EQ(loader->canvasGroup->alpha, 0) << "fades in again from clear";
    frames = Run(40);
    EXPECT_EQ(app.world->ActiveSceneName(), "Menu");
    EXPECT_FALSE(frames.back().active);
    EXPECT_FALSE(loader->IsBusy());
}

}  // namespace
