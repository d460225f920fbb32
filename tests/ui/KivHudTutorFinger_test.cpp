/*
 * Steps the tutorial finger by hand in sixtieths of a second and checks its glides, pulses and
 * circling, along with visibility, opacity and the completion callback. FingerTest owns a world
 * with one hidden finger and runs no world frames; time passes only when Run or a test calls
 * UpdateFinger. A test therefore asks for a Move, Pulse or Circular first and steps afterwards.
 * The last test builds its own fingers without a picture to check how that is reported.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "platform/core/Log.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/support/TestWorld.h"
#include "ui/KivHudTutorFinger.h"

namespace {

using Kiv::KivHudTutorFinger;
using MoveData = KivHudTutorFinger::MoveData;
using Platform::Vec2;

constexpr float Dt = 1.f / 60;

// The finger with its picture, hidden at the origin, advanced by hand as its owner would.
class FingerTest : public ::testing::Test {
protected:
    // The finger starts hidden so that the tests can see which calls show it.
    FingerTest() {
        Platform::SceneObject& o = world->CreateObject("Finger");
        sprite = &o.AddComponent<Platform::SpriteRenderer>();
        finger = &o.AddComponent<KivHudTutorFinger>();
        finger->srFinger = sprite;
        finger->Show(false);
    }
    bool Shown() const { return finger->Object().IsActiveSelf(); }
    Vec2 Pos() const { return finger->GetTransform().Position().XY(); }
    float ScaleX() const { return finger->GetTransform().LocalScale().x; }
    void Run(float seconds) {
        // The margin keeps summed rounding errors from adding a step: Run(0.5f) makes 30 updates
        // even if 30 additions of Dt end just under 0.5.
        for (float t = 0; t < seconds - 1e-4f; t += Dt) finger->UpdateFinger(Dt);
    }

    TestSupport::TestWorld world;
    Platform::SpriteRenderer* sprite = nullptr;
    KivHudTutorFinger* finger = nullptr;
};

TEST_F(FingerTest, AFadingGlideEndsHiddenAtAlphaZeroAndAPlainOneEndsShownAtTheEndPoint) {
    for (bool fade : {true, false}) {
        MoveData data;
        data.IsFadeOut = fade;
        bool shownAtDone = false;
        data.OnDone = [&] { shownAtDone = Shown(); };
        finger->Move({-2, 0}, {6, 1}, data);
        Run(0.5f);
        EXPECT_TRUE(Shown());
        EXPECT_GT(Pos().y, 1) << "the default control point arches the glide upwards";
        // Brings the total to 1.1 s, by which time the default glide must be over, while at 0.5 s
        // it had to be still under way.
        Run(0.6f);
        EXPECT_TRUE(shownAtDone) << "OnDone comes before the fade hides the finger";
        EXPECT_EQ(Shown(), !fade);
        // The plain glide runs second and starts from the alpha 0 that the fading one left, so the
        // 1 expected here also shows that a new glide makes the finger opaque again.
        EXPECT_FLOAT_EQ(sprite->color.a, fade ? 0 : 1);
        EXPECT_FLOAT_EQ(Pos().x, 6);
        EXPECT_FLOAT_EQ(Pos().y, 1);
        EXPECT_FALSE(finger->IsGliding());
        finger->Show(false);
    }
}

TEST_F(FingerTest, ADelayedGlideLeavesTheFingerAsItWasUntilItStarts) {
    finger->SetPos({5, 5});
    MoveData data(1, nullptr);
    data.Delay = 0.5f;
    finger->Move({0, 0}, {4, 0}, data);
    // These 27 steps stay inside the delay; the 6 after them reach 0.55 s, which is 0.05 s into
    // the one-second glide, so x is still well below 1.
    Run(0.45f);
    EXPECT_FALSE(Shown());
    EXPECT_FLOAT_EQ(Pos().x, 5);
    Run(0.1f);
    EXPECT_TRUE(Shown());
    EXPECT_LT(Pos().x, 1);
}

TEST_F(FingerTest, AnEndlessPulseRestsForItsDelayThenSwingsATwentiethAboveTheRestScaleForGood) {
    finger->GetTransform().SetLocalScale({0.4f, 0.4f, 1});
    finger->Pulse(-1, 0.5f, 1.5f);
    EXPECT_TRUE(Shown());
    float low = 10, high = 0;
    // Stops short of the 1.5 s delay, because a step into the first swing would already lift high
    // above 0.4.
    for (float t = 0; t < 1.45f; t += Dt) {
        finger->UpdateFinger(Dt);
        high = std::max(high, ScaleX());
    }
    EXPECT_FLOAT_EQ(high, 0.4f) << "at rest during the delay";
    for (float t = 0; t < 6; t += Dt) {
        finger->UpdateFinger(Dt);
        low = std::min(low, ScaleX());
        high = std::max(high, ScaleX());
    }
    EXPECT_NEAR(low, 0.4f, 1e-3f);
    // The peak is 0.4 * 1.05 = 0.42; the tolerance covers updates that fall just beside it.
    EXPECT_NEAR(high, 0.42f, 1e-3f) << "1.05 times the rest scale, not an absolute 1.05";
    EXPECT_TRUE(finger->IsPulsing());

    finger->Move({0, 0}, {3, 0}, MoveData());
    Run(0.5f);
    EXPECT_TRUE(finger->IsPulsing()) << "a glide leaves the pulse running";
    EXPECT_TRUE(finger->IsGliding());
}

TEST_F(FingerTest, ACountedPulseComesBackInBurstsAfterTheDelay) {
    finger->Pulse(2, 0.1f, 0.5f);
    int swells = 0;
    bool up = false;
    for (float t = 0; t < 2.2f; t += Dt) {
        finger->UpdateFinger(Dt);
        bool nowUp = ScaleX() > 1.04f;
        // Counts rising edges, so a swell that stays above 1.04 for several updates counts once. A
        // cycle lasts 0.7 s and the bursts begin after 0.5, 1.2 and 1.9 s; a fourth would begin at
        // 2.6 s, beyond the 2.2 s run here.
        if (nowUp && !up) ++swells;
        up = nowUp;
    }
    EXPECT_EQ(swells, 3) << "a burst every 0.5 s delay plus 0.2 s of swinging";
}

TEST_F(FingerTest, ResetAndHideInTheMiddleOfAGlideHidesItAndNoOnDoneFollows) {
    int done = 0;
    finger->Move({0, 0}, {4, 0}, MoveData(1, [&] { ++done; }));
    finger->Pulse(-1);
    Run(0.4f);
    finger->ResetAndHide();
    EXPECT_FALSE(Shown());
    // Runs past the moment when the one-second glide would have ended, which is when a callback
    // left in place would fire.
    Run(2);
    EXPECT_EQ(done, 0);
    EXPECT_FALSE(finger->IsGliding() || finger->IsPulsing() || finger->IsCircling());
}

TEST_F(FingerTest, CirclingDropsTheOtherMotionsShowsTheFingerAndKeepsItOnTheCircle) {
    finger->Move({0, 0}, {4, 0}, MoveData());
    finger->Circular({2, 3}, 1.5f, 2);
    EXPECT_TRUE(Shown());
    EXPECT_FALSE(finger->IsGliding());
    // Checked after every update, since the end position alone would not show a path that leaves
    // the circle on the way.
    for (int i = 0; i < 90; ++i) {
        finger->UpdateFinger(Dt);
        Vec2 d = Pos() - Vec2{2, 3};
        ASSERT_NEAR(std::sqrt(d.x * d.x + d.y * d.y), 1.5f, 1e-4f);
    }
}

TEST(FingerParts, AFingerWithoutItsPictureIsReportedOnceWithItsPathAndStillMoves) {
    TestSupport::TestWorld world;
    Platform::SceneObject& hud = world->CreateObject("Hud");
    for (int i = 0; i < 2; ++i) {
        Platform::SceneObject& o = world->CreateObject("Finger", &hud);
        auto& finger = o.AddComponent<KivHudTutorFinger>();
        // srFinger stays unset in both rounds. The two fingers share one path, so the second comes
        // when the report has already been made and must not repeat it.
        world->NotifyCreated(finger);
        finger.Move({0, 0}, {2, 0}, MoveData(0.1f, nullptr));
        // Ten updates are about 0.167 s, enough to finish the 0.1 s glide.
        for (int f = 0; f < 10; ++f) finger.UpdateFinger(Dt);
        EXPECT_FLOAT_EQ(finger.GetTransform().Position().x, 2);
    }
    int reported = 0;
    for (const std::string& m : Platform::Log::Messages())
        if (m.find("/Hud/Finger") != std::string::npos && m.find("srFinger") != std::string::npos) ++reported;
    EXPECT_EQ(reported, 1);
}

}  // namespace
