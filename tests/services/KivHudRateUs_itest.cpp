/*
 * Presses, releases and watches the rate-us button in a loaded scene, checking which store page it
 * opens and how it wobbles while idle. Input is injected as events, and each frame steps the
 * button first and the world after it with the same time step. What the button announces and what
 * the URL opener records are compared separately, so both ends of a tap are covered.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "platform/app/UrlOpener.h"
#include "platform/services/HostPlatform.h"
#include "services/KivHudRateUs.h"
#include "services/support/ServicesWorld.h"

namespace {

using Platform::HostOs;
using Strings = std::vector<std::string>;

struct RateUsScene {
    explicit RateUsScene(std::vector<std::string> folders) : app(std::move(folders)) {
        // The scene must be loaded before the button can be found in it. EXPECT is used because
        // gtest's ASSERT macros cannot stand in a constructor.
        EXPECT_TRUE(app.world->LoadSceneNow("RateUs")) << app.world->LastLoadError();
        // The button's own behaviour, without the grown-up check (its tests are the check's own).
        Platform::UrlOpener::Of(*app.world).SetGateOn(false);
        button = app.world->FindComponent<Kiv::KivHudRateUs>();
        button->InitTappable(nullptr);
        // The listener keeps a pointer to this object, so a RateUsScene must stay where it was
        // built and not be copied.
        button->OnOpen.Add([this](std::string address) { announced.push_back(std::move(address)); });
    }
    // Frames in which the owner also steps the button, as the menu does.
    void Frames(int n, float dt = 0.02f) {
        for (int i = 0; i < n; ++i) {
            button->UpdateBtn(dt);
            app.world.Frames(1, dt);
        }
    }
    void Press() {
        app.events.InjectPress(0, Center());
        // The injected event is followed by one frame so that it takes effect before the caller
        // checks anything.
        Frames(1);
    }
    void Release(Platform::Vec2 at) {
        app.events.InjectRelease(0, at);
        Frames(1);
    }
    Platform::Vec2 Center() const { return ServicesTest::ServicesWorld::CenterOf(button->Object()); }
    float Rotation() const { return button->GetTransform().LocalRotation(); }
    const Strings& Opened() { return Platform::UrlOpener::Of(*app.world).Opened(); }

    ServicesTest::ServicesWorld app;
    Kiv::KivHudRateUs* button = nullptr;
    Strings announced;
};

TEST(KivHudRateUs, OpensTheStorePageOfTheBuild) {
    struct Case {
        const char* folder;
        HostOs os;
        const char* address;
    } cases[] = {
        {"tests/services/fixtures/google", HostOs::Android, "https://play.example/pizza"},
        {"tests/services/fixtures/amazon", HostOs::Android, "https://amazon.example/pizza"},
        {"tests/services/fixtures/google", HostOs::Ios, "https://apps.example/ios/pizza"},
    };
    for (const Case& c : cases) {
        // Set before the scene is built, so the system is already in force while it loads. The
        // setting is global, hence the reset after the loop, without which later tests would
        // inherit the last case.
        Platform::OverrideRunningOs(c.os);
        RateUsScene scene({c.folder});
        scene.Press();
        scene.Release(scene.Center());
        EXPECT_EQ(scene.announced, Strings{c.address}) << c.folder;
        EXPECT_EQ(scene.Opened(), Strings{c.address}) << c.folder;
    }
    Platform::OverrideRunningOs(std::nullopt);
}

TEST(KivHudRateUs, APressStopsTheWobbleAtOnceAndAReleaseOutsideOpensNothingButWobblesAgain) {
    // At 0.02 seconds a frame, the 300 frames allowed below are 6 seconds, twice the longest delay
    // of 3.
    RateUsScene scene({"tests/services/fixtures/google"});
    // Wobbling: wait until the button has tilted.
    int frames = 0;
    while (std::fabs(scene.Rotation()) < 1 && frames++ < 300) scene.Frames(1);
    ASSERT_GT(std::fabs(scene.Rotation()), 1.f);
    scene.Press();
    EXPECT_EQ(scene.Rotation(), 0);
    EXPECT_FALSE(scene.button->IsWobbling());
    // 60 frames are 1.2 seconds, more than the shortest delay between wobbles.
    scene.Frames(60);
    EXPECT_EQ(scene.Rotation(), 0) << "no wobble while held";
    scene.Release(scene.Center() + Platform::Vec2(400, 0));
    EXPECT_TRUE(scene.Opened().empty());
    EXPECT_TRUE(scene.announced.empty());
    EXPECT_TRUE(scene.button->IsWobbling());
}

TEST(KivHudRateUs, WobblesWithinItsAmplitudeAfterAFreshDelayOfOneToThreeSecondsEachTime) {
    RateUsScene scene({"tests/services/fixtures/google"});
    const float dt = 0.01f;
    // The times at which wobbles start and end: the swing passes 0 on its way, so a wobble has ended
    // only once the button has stayed upright for a tenth of a second.
    std::vector<float> starts, ends;
    float maxTilt = 0, lastMoved = -1;
    bool moving = false;
    // 1500 frames of 0.01 are 15 seconds, room for several rounds of delay and wobble.
    for (int i = 1; i <= 1500; ++i) {
        scene.Frames(1, dt);
        const float now = i * dt, r = std::fabs(scene.Rotation());
        maxTilt = std::max(maxTilt, r);
        if (r > 1e-4f) {
            if (!moving) starts.push_back(now);
            moving = true;
            lastMoved = now;
        } else if (moving && now - lastMoved > 0.1f) {
            // The end is the last moment of movement, not the moment it was noticed. A button last
            // tilted at 4.50 is noticed after 4.60 but noted as 4.50, so the tenth of a second
            // does not shorten the measured delay.
            ends.push_back(lastMoved);
            moving = false;
        }
    }
    ASSERT_GE(starts.size(), 3u);
    EXPECT_LE(maxTilt, 8.f + 1e-3f);
    EXPECT_GT(maxTilt, 7.f);
    EXPECT_GE(starts[0], 1.f);
    EXPECT_LE(starts[0], 3.f + 2 * dt);
    for (std::size_t k = 1; k < starts.size(); ++k) {
        // A new start is noted only after the previous end, so ends[k - 1] exists for each k here
        // and is the end just before starts[k].
        float gap = starts[k] - ends[k - 1];
        // Two frames of tolerance, since both times are known only to the nearest frame.
        EXPECT_GE(gap, 1.f - 2 * dt) << k;
        EXPECT_LE(gap, 3.f + 2 * dt) << k;
    }
}

}  // namespace
