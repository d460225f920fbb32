#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/ZEngine.h"
#include "engine/ZParticleObject.h"
#include "engine/ZParticlePool.h"
#include "pizza/KPMenuBtnPlay.h"
#include "pizza/KPMenuController.h"
#include "pizza/KPMenuObjectAnimShow.h"
#include "pizza/KPMenuObjectTap.h"
#include "pizza/KPMenuScreenMain.h"
#include "pizza/KPMenuSpriteLabel.h"
#include "pizza/KPMoreGames.h"
#include "pizza_game/support/MenuWorld.h"
#include "platform/app/UrlOpener.h"
#include "platform/ui/Text.h"
#include "services/KivSceneLoader.h"
#include "services/support/GateFinger.h"
#include "tween/ZBezierCurve.h"

namespace {

using Kiv::Pizza::KPMenuBtnPlay;
using Kiv::Pizza::KPMenuObjectAnimShow;
using Platform::Vec2;

constexpr float Near = 1e-4f;

void ExpectNear(Vec2 actual, Vec2 expected, const std::string& what) {
    EXPECT_NEAR(actual.x, expected.x, Near) << what;
    EXPECT_NEAR(actual.y, expected.y, Near) << what;
}

struct FlyIns : ::testing::Test {
    void SetUp() override {
        ASSERT_TRUE(app.Load("FlyIns")) << app.world->LastLoadError();
        app.Frames(1);  // the menu starts before its first frame
        for (const char* name : {"Below", "Centre", "Corner", "Play"})
            anims.push_back(
                app.world->FindObject(std::string("/Screen/") + name)->GetComponent<KPMenuObjectAnimShow>());
        for (KPMenuObjectAnimShow* anim : anims)
            anim->OnDone.Add([this, anim] { landed.push_back(anim->Object().Name()); });
        play = app.world->FindComponent<KPMenuBtnPlay>();
    }
    Vec2 Pos(int i) const { return anims[static_cast<std::size_t>(i)]->GetTransform().Position().XY(); }
    float Rotation() const { return play->GetTransform().LocalRotation(); }
    Kiv::KivSceneLoader* Loader() const {
        return Zorvel::Core::ZEngine::Instance()->GetSystem<Kiv::KivSceneLoader>();
    }

    MenuTest::MenuWorld app;
    std::vector<KPMenuObjectAnimShow*> anims;
    std::vector<std::string> landed;
    KPMenuBtnPlay* play = nullptr;
};

// The camera shows x -16..16 and y -9..9. Each picture starts at its viewport anchor, pushed out by half
// its size on the side where it lands: only down for one that lands straight below the middle, not at all
// for one that lands in the very middle.
TEST_F(FlyIns, PicturesStartJustPastTheirAnchorOnTheirSideAndLandExactlyInPlace) {
    struct Case {
        int index;
        Vec2 start;
        Vec2 landing;
    } cases[] = {
        {0, {0, -9 - 1.9f}, {0, -3}},          // x = 0: offset only vertically
        {1, {16, 0}, {0, 0}},                  // the origin: exactly the anchor
        {2, {16 + 1.9f, -9 - 1.9f}, {5, -3}},  // both ways
        {3, {-16 - 2.2f, 9 + 2.2f}, {-6, 2}},
    };
    for (const Case& c : cases) {
        const KPMenuObjectAnimShow* anim = anims[static_cast<std::size_t>(c.index)];
        ExpectNear(anim->StartPoint(), c.start, anim->Object().Name() + " start");
        ExpectNear(anim->LandingPoint(), c.landing, anim->Object().Name() + " landing");
    }
    // Waiting out its delay the picture stays at the start; "Below" is halfway along its curve at 0.5 s.
    ExpectNear(Pos(1), {16, 0}, "Centre waits");
    app.Frames(29);
    Vec2 control = (cases[0].start + cases[0].landing) * 0.5f + Vec2(2, 0);
    Vec2 half = Zorvel::Tween::ZBezierCurve::Quadratic(cases[0].start, control, cases[0].landing, 0.5f);
    EXPECT_NEAR(Pos(0).x, half.x, 0.05f);
    EXPECT_NEAR(Pos(0).y, half.y, 0.05f);

    app.Frames(75);
    for (const Case& c : cases)
        ExpectNear(Pos(c.index), c.landing, anims[static_cast<std::size_t>(c.index)]->Object().Name());
    EXPECT_EQ(landed, (std::vector<std::string>{"Play", "Below", "Corner", "Centre"})) << "each lands once";
    for (KPMenuObjectAnimShow* anim : anims) EXPECT_FALSE(anim->IsFlying());
}

TEST_F(FlyIns, ALandingPlaysItsParticleAtTheLandingPointAndItsSound) {
    app.Frames(60);
    auto* pool = app.world->FindComponent<Zorvel::TwoDee::ZParticlePool>();
    int sparkling = 0;
    for (Zorvel::TwoDee::ZParticleObject* p : pool->Objects()) {
        if (!p->IsPlaying()) continue;
        ++sparkling;
        EXPECT_NEAR(p->Position().x, 0, Near);
        EXPECT_NEAR(p->Position().y, -3, Near);
    }
    EXPECT_EQ(sparkling, 1) << "only Below has a particle, and Below has landed";
    EXPECT_EQ(app.Playing("land"), 1);
}

// After landing the button rests 1.5 s, eases to -10 degrees in 0.1 s, swings four 0.2 s legs and
// straightens, then rests again.
TEST_F(FlyIns, ThePlayButtonWigglesAfterLandingAndRestsBetweenWiggles) {
    app.Frames(30);  // landed at 0.5 s
    ASSERT_TRUE(play->IsWiggling());
    app.Frames(88);
    EXPECT_EQ(Rotation(), 0) << "resting";
    float lowest = 0, highest = 0;
    for (int i = 0; i < 66; ++i) {
        app.Frames(1);
        lowest = std::min(lowest, Rotation());
        highest = std::max(highest, Rotation());
    }
    EXPECT_NEAR(lowest, -10, 0.5f);
    EXPECT_NEAR(highest, 10, 0.5f);
    EXPECT_GE(lowest, -10.001f);
    EXPECT_LE(highest, 10.001f);
    EXPECT_NEAR(Rotation(), 0, 0.5f) << "straight again after the fourth leg";
    EXPECT_TRUE(play->IsWiggling()) << "the next wiggle is on its way";
}

TEST_F(FlyIns, PressingAndSlidingOffDoesNotStartTheGameAndTheWiggleResumesAfterOneAndAHalfSeconds) {
    app.Frames(150);
    Vec2 at = app.ScreenPointOf(play->Object());
    app.Press(at);
    EXPECT_EQ(Rotation(), 0);
    EXPECT_FALSE(play->IsWiggling());
    EXPECT_FLOAT_EQ(play->GetTransform().LocalScale().x, 0.95f) << "pressed feedback";
    app.Frames(120);
    EXPECT_EQ(Rotation(), 0) << "no wiggle while held";
    app.Release(at + Vec2(400, 0));
    EXPECT_FLOAT_EQ(play->GetTransform().LocalScale().x, 1);
    EXPECT_EQ(app.Playing("tap"), 0);
    EXPECT_FALSE(Loader()->Object().IsActiveInHierarchy()) << "no scene change";
    app.Frames(88);
    EXPECT_EQ(Rotation(), 0) << "resting 1.5 s first";
    app.Frames(10);
    EXPECT_LT(Rotation(), -1) << "wiggling again";
    app.Frames(120);
    EXPECT_EQ(app.world->ActiveSceneName(), "FlyIns");
}

TEST_F(FlyIns, TappingPlayEvenBeforeItLandsPlaysTapOnceAndLoadsTheGameThroughTheLoader) {
    app.Frames(10);  // still flying
    ASSERT_TRUE(anims[3]->IsFlying());
    // The finger follows the flying button.
    app.Press(app.ScreenPointOf(play->Object()));
    app.Release(app.ScreenPointOf(play->Object()));
    EXPECT_EQ(app.Playing("tap"), 1);
    EXPECT_TRUE(Loader()->Object().IsActiveInHierarchy()) << "the cover fades in first";
    EXPECT_EQ(app.world->ActiveSceneName(), "FlyIns");
    EXPECT_TRUE(app.FramesUntil([&] { return app.world->ActiveSceneName() == "Game"; }, 2));
}

// Five quick taps: the first plays the tap and starts the load; the loader's cover takes the others.
TEST_F(FlyIns, FiveQuickTapsOnPlayGiveOneTapSoundAndOneLoad) {
    app.Frames(60);
    int loads = 0;
    app.world->OnSceneLoaded.Add([&](const Platform::Scene&) { ++loads; });
    const Vec2 at = app.ScreenPointOf(play->Object());
    // The tap clip is shorter than the five taps: count the sounds as they start, frame by frame.
    int taps = 0, before = 0;
    auto count = [&] {
        taps += std::max(0, app.Playing("tap") - before);
        before = app.Playing("tap");
    };
    for (int tap = 0; tap < 5; ++tap) {
        app.Press(at);
        count();
        app.Release(at);
        count();
    }
    EXPECT_EQ(taps, 1);
    ASSERT_TRUE(app.FramesUntil([&] { return app.world->ActiveSceneName() == "Game"; }, 2));
    app.Frames(120);
    EXPECT_EQ(loads, 1);
}

// Once landed, the basil answers a poke with a quick wiggle and a sound; while it flies it takes no
// notice.
TEST_F(FlyIns, APictureAnswersAPokeOnceLandedWithAWiggleAboutItsTiltAndASound) {
    auto* basil = app.world->FindObject("/Screen/Corner")->GetComponent<Kiv::Pizza::KPMenuObjectTap>();
    ASSERT_NE(basil, nullptr);
    const auto tilt = [&] { return basil->GetTransform().LocalRotation(); };
    app.Frames(20);
    ASSERT_TRUE(anims[2]->IsFlying());
    app.Press(app.ScreenPointOf(basil->Object()));
    app.Release(app.ScreenPointOf(basil->Object()));
    EXPECT_FALSE(basil->IsWiggling());
    EXPECT_EQ(app.Playing("pop"), 0);

    app.Frames(60);
    ASSERT_FALSE(anims[2]->IsFlying());
    const Vec2 at = app.ScreenPointOf(basil->Object());
    app.Press(at);
    EXPECT_EQ(app.Playing("pop"), 1);
    float lowest = tilt(), highest = tilt();
    for (int i = 0; i < 30; ++i) {
        app.Frames(1);
        lowest = std::min(lowest, tilt());
        highest = std::max(highest, tilt());
    }
    app.Release(at);
    EXPECT_NEAR(lowest, -8, 0.5f);
    EXPECT_NEAR(highest, 8, 0.5f);
    EXPECT_FALSE(basil->IsWiggling());
    EXPECT_FLOAT_EQ(tilt(), 0) << "straight again";
    EXPECT_EQ(app.Playing("tap"), 0);
    EXPECT_FALSE(Loader()->Object().IsActiveInHierarchy()) << "a poke does not leave the menu";
}

// Where a picture and the play button overlap, the press is the play button's; beyond the button the
// picture answers.
TEST_F(FlyIns, APressWherePictureAndPlayButtonOverlapIsThePlayButtons) {
    app.Frames(60);
    auto* beside = app.world->FindObject("/Screen/Beside")->GetComponent<Kiv::Pizza::KPMenuObjectTap>();
    ASSERT_TRUE(beside->IsAnswering()) << "no fly-in: it answers at once";
    const Vec2 button = app.ScreenPointOf(play->Object());
    const Vec2 picture = app.ScreenPointOf(beside->Object());
    const Vec2 farSide = picture + (picture - button) * 0.3f;
    app.Press(farSide);
    app.Release(farSide);
    EXPECT_TRUE(beside->IsWiggling());
    EXPECT_EQ(app.Playing("squish"), 1);
    // It swings about its own tilt of 10 degrees, and comes back to it.
    float lowest = 10, highest = 10;
    for (int i = 0; i < 30; ++i) {
        app.Frames(1);
        lowest = std::min(lowest, beside->GetTransform().LocalRotation());
        highest = std::max(highest, beside->GetTransform().LocalRotation());
    }
    EXPECT_NEAR(lowest, 2, 0.5f);
    EXPECT_NEAR(highest, 18, 0.5f);
    EXPECT_FLOAT_EQ(beside->GetTransform().LocalRotation(), 10);

    const Vec2 overlap = button + (picture - button) * 0.5f;
    app.Press(overlap);
    EXPECT_FLOAT_EQ(play->GetTransform().LocalScale().x, 0.95f);
    EXPECT_FALSE(beside->IsWiggling());
    app.Release(overlap);
    EXPECT_EQ(app.Playing("tap"), 1);
    EXPECT_TRUE(Loader()->Object().IsActiveInHierarchy());
}

// The real menu scene: the controller shows the more-games panel, and the rate-us button reports its
// taps to analytics on the tap, and opens the store once the grown-up check is passed.
TEST(Menu, ShowsTheMoreGamesPanelAndSendsRateUsWhenTheRateUsButtonOpensTheStore) {
    MenuTest::MenuWorld app;
    ASSERT_TRUE(app.Load("Menu")) << app.world->LastLoadError();
    auto* panel = app.world->FindComponent<Kiv::Pizza::KPMoreGames>(true);
    ASSERT_NE(panel, nullptr);
    app.Frames(1);
    EXPECT_TRUE(panel->Object().IsActiveInHierarchy());
    EXPECT_TRUE(panel->IsMoving());
    app.Frames(61);
    EXPECT_FALSE(panel->IsMoving());
    ExpectNear(dynamic_cast<Platform::RectTransform&>(panel->GetTransform()).anchoredPosition, panel->showPos,
               "the panel slid in");

    auto* controller = app.world->FindComponent<Kiv::Pizza::KPMenuController>();
    ASSERT_NE(controller->btnRateUs, nullptr);
    app.Tap(controller->btnRateUs->Object());
    EXPECT_EQ(app.AnalyticsEvents(), std::vector<std::string>{"Menu_tap_rate_us"});
    EXPECT_EQ(app.Playing("tap"), 1);
    const auto& opened = Platform::UrlOpener::Of(*app.world).Opened();
    EXPECT_TRUE(opened.empty());
    app.Frames(20);
    ServicesTest::GateFinger::Pass(app);
    EXPECT_EQ(opened.size(), 1u);
    EXPECT_EQ(app.AnalyticsEvents().size(), 1u) << "the event belongs to the tap";
}

// The title is a text in the game's font riding on its flying banner: at the banner's screen point (plus
// its offset, turned with it), at its rotation, and as see-through as the banner.
TEST(Menu, TheTitleRidesOnItsBanner) {
    MenuTest::MenuWorld app;
    ASSERT_TRUE(app.Load("Menu")) << app.world->LastLoadError();
    app.Frames(20);  // the banner is on its way
    auto* title = app.world->FindObject("/Canvas/Title")->GetComponent<Kiv::Pizza::KPMenuSpriteLabel>();
    ASSERT_NE(title, nullptr);
    Platform::SpriteRenderer& banner = *title->target;
    banner.GetTransform().SetRotation(30);
    banner.color.a = 0.5f;
    title->Follow();
    Platform::Vec3 anchor = banner.GetTransform().TransformPoint({title->offset.x, title->offset.y, 0});
    ExpectNear(title->GetTransform().Position().XY(), title->renderCamera->WorldToScreenPoint(anchor).XY(),
               "on the banner");
    EXPECT_NEAR(title->GetTransform().Rotation(), 30, Near);
    EXPECT_FLOAT_EQ(title->GetComponent<Platform::Text>()->color.a, 0.5f);
    EXPECT_EQ(title->GetComponent<Platform::Text>()->text, "Pizza Party");
}

}  // namespace
