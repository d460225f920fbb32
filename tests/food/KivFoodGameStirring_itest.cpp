/*
 * Stirs two mixtures, dough with a whisk and sauce with a spatula, by holding and moving a
 * simulated finger. A press starts the stirrer, the stirrer sets its mixture stirring, and the
 * mixture advances one look for each full period of uninterrupted holding. The mixture can be done
 * while the finger is still down, but its stirrer is done only at the release or when forced. Time
 * is counted in frames of a sixtieth of a second.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ZParticleObject.h"
#include "engine/ZParticlePool.h"
#include "food/KivFoodGameCommonStirable.h"
#include "food/KivFoodGameStirrerBase.h"
#include "food/support/FoodWorld.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/SceneObject.h"

namespace {

using Kiv::Food::KivFoodGameCommonStirable;
using Kiv::Food::KivFoodGameStirrerBase;
using Platform::Vec2;

struct Stirring : ::testing::Test {
    void SetUp() override {
        ASSERT_TRUE(app.Load("Stirring")) << app.world->LastLoadError();
        app.Frames(1);
        dough = app.Object("/Kitchen/Bowl/Dough")->GetComponent<KivFoodGameCommonStirable>();
        whisk = app.Object("/Kitchen/Bowl/Whisk")->GetComponent<KivFoodGameStirrerBase>();
        sauce = app.Object("/Kitchen/Pan/Sauce")->GetComponent<KivFoodGameCommonStirable>();
        spatula = app.Object("/Kitchen/Pan/Spatula")->GetComponent<KivFoodGameStirrerBase>();
    }
    Vec2 At(Vec2 world) const { return app.ScreenPoint(world); }
    // The resource path stands for the look, with an empty string when no sprite is set.
    std::string Look(const KivFoodGameCommonStirable* s) const {
        return s->Renderer()->sprite ? s->Renderer()->sprite->ResourcePath() : "";
    }
    // Counts the pooled particles whose object is switched on, whoever started them, so it holds
    // for the sparkles as long as nothing else in the scene shows a particle.
    int SparklesShown() const {
        int shown = 0;
        for (auto* p : app.Find<Zorvel::TwoDee::ZParticlePool>()->Objects())
            if (p->Particle()->Object().IsActiveSelf()) ++shown;
        return shown;
    }
    float Turn(const KivFoodGameStirrerBase* s) const { return s->tool->GetTransform().LocalRotation(); }
    // Holds the finger down for `frames` frames and notes each new look with the time it came.
    void Hold(int frames, std::vector<std::pair<std::string, float>>& looks) {
        for (int i = 0; i < frames; ++i) {
            std::string before = Look(dough);
            app.Frames(1);
            held += 1.f / 60;
            if (Look(dough) != before) looks.emplace_back(Look(dough), held);
        }
    }

    FoodTest::FoodWorld app;
    KivFoodGameCommonStirable* dough = nullptr;
    KivFoodGameStirrerBase* whisk = nullptr;
    KivFoodGameCommonStirable* sauce = nullptr;
    KivFoodGameStirrerBase* spatula = nullptr;
    float held = 0;
};

TEST_F(Stirring,
       HoldingTheWhiskForALittleOverThreeSecondsFinishesTheDoughOneLookASecondWithSparklesOnTheWay) {
    EXPECT_FALSE(dough->Object().IsActiveSelf()) << "hidden until first stirred";
    // The press is injected and its frame stepped by hand, so that the measured time starts with
    // exactly one frame.
    app.events.InjectPress(0, At({-6, 0}));
    app.Frames(1);
    held = 1.f / 60;  // the press frame already stirs
    EXPECT_TRUE(dough->Object().IsActiveSelf());
    EXPECT_TRUE(dough->IsStirring.Value());
    EXPECT_EQ(Look(dough), "mixing/doughFirst_1");
    EXPECT_EQ(dough->Renderer()->SharedMaterial()->ResourcePath(), "materials/fillHalf");
    EXPECT_EQ(app.Playing("stir"), 1);

    std::vector<std::pair<std::string, float>> looks;
    std::vector<int> sparkles;
    // Holds frame by frame and stops in the very frame a new look appears, so the sparkle is
    // counted at that moment. The limit of 4 s keeps the loop from running on if no look comes.
    for (int second = 0; second < 3; ++second) {
        std::size_t before = looks.size();
        while (looks.size() == before && held < 4) Hold(1, looks);
        sparkles.push_back(SparklesShown());
    }
    ASSERT_EQ(looks.size(), 3u);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(looks[i].first, "mixing/doughFirst_" + std::to_string(i + 2));
        // A period ends at the first frame past its second; each new period starts in that frame.
        EXPECT_NEAR(looks[i].second, (i + 1) * (1 + 1.f / 60), 1.5f / 60) << "look " << i + 2;
    }
    EXPECT_EQ(sparkles, (std::vector<int>{1, 1, 0})) << "a sparkle with every look but the last";
    EXPECT_EQ(app.Playing("stir"), 1) << "each period starts the sound again; the earlier one has ended";
    EXPECT_TRUE(dough->IsDone.Value());
    EXPECT_EQ(app.Playing("done"), 1);
    // Done while still held: the dough stops turning, but the whisk waits for the finger to lift.
    EXPECT_TRUE(dough->IsStirring.Value());
    EXPECT_FALSE(whisk->IsDone.Value());
    float turned = dough->GetTransform().LocalRotation();
    // Three periods come to about 3.05 s, which is some 274.5 degrees, so the tolerance of 3 is
    // worth two frames.
    EXPECT_NEAR(turned, 90 * held, 3) << "90 degrees a second of stirring";
    // Half a second more of holding must not turn the dough, although it still counts as being
    // stirred.
    app.Frames(30);
    EXPECT_FLOAT_EQ(dough->GetTransform().LocalRotation(), turned);

    app.Release(At({-6, 0}));
    EXPECT_TRUE(whisk->IsDone.Value());
    EXPECT_FALSE(dough->IsStirring.Value());
    EXPECT_EQ(dough->Renderer()->SharedMaterial(), nullptr) << "its own material again";
}

TEST_F(Stirring, AReleaseLosesThePeriodUnderWayAndOnlyUninterruptedHoldingCounts) {
    for (int press = 0; press < 2; ++press) {
        app.Press(At({-6, 0}));
        // The two presses make 1.8 s together, enough for a look if they were added up, so a step
        // still at 0 shows that each begins anew.
        app.Frames(53);  // 0.9 s in all
        app.Release(At({-6, 0}));
    }
    EXPECT_EQ(dough->CurStep(), 0);
    EXPECT_FALSE(dough->IsPeriodRunning());
    app.Press(At({-6, 0}));
    // Now the hold goes past the one-second mark without a break, and one step is counted. The
    // whisk is not done, as the dough has further looks to go.
    app.Frames(62);
    EXPECT_EQ(dough->CurStep(), 1);
    app.Release(At({-6, 0}));
    EXPECT_FALSE(whisk->IsDone.Value());
}

TEST_F(Stirring, APressOnADoneMixtureChangesNothingButStillStartsTheStirrer) {
    app.Press(At({6, 0}));
    app.Frames(40);
    // Needed before the checks: the spatula is done at the release, not when the sauce finishes.
    app.Release(At({6, 0}));
    ASSERT_TRUE(sauce->IsDone.Value());
    ASSERT_TRUE(spatula->IsDone.Value());
    int starts = 0;
    spatula->OnStartStir += [&starts] { ++starts; };
    // An earlier sound may still be playing, so the count is compared with its value before the
    // press and not with 0.
    int stirSounds = app.Playing("stir");
    app.Press(At({6, 0}));
    EXPECT_EQ(starts, 1);
    EXPECT_FALSE(sauce->IsStirring.Value());
    EXPECT_FALSE(sauce->IsPeriodRunning());
    EXPECT_EQ(app.Playing("stir"), stirSounds);
    EXPECT_EQ(Look(sauce), "sauce/sauceSurface");
    app.Release(At({6, 0}));
}

TEST_F(Stirring, ForceDoneOnAStirrerThatWasNeverUsedShowsTheLastLookAndSetsBothDones) {
    // The dough has been hidden until now, so forcing must also show it and set it to full alpha,
    // which stirring would otherwise have done.
    whisk->ForceDone();
    EXPECT_TRUE(dough->Object().IsActiveSelf());
    EXPECT_EQ(Look(dough), "mixing/doughFirst_4");
    EXPECT_EQ(dough->Renderer()->color.a, 1);
    EXPECT_TRUE(dough->IsDone.Value());
    EXPECT_TRUE(whisk->IsDone.Value());
    app.Frames(1);
    // Two components become done, but the sound is heard once.
    EXPECT_EQ(app.Playing("done"), 1);
}

// The whisk turns about the bowl's centre (-6, 0) to point at the finger; the spatula slides between
// x = 4 and x = 8 and tilts from +5 to -5 degrees.
TEST_F(Stirring, TheToolsFollowTheFingerUntilTheirStirrerIsDone) {
    struct Case {
        Vec2 press, to;
        bool whiskCase;
        float x, rotation;
    } cases[] = {
        {{-6, 0}, {-3, 0}, true, -6, 270},                                   // straight right of the centre
        {{-6, 0}, {-6, 3}, true, -6, 0},                                     // straight above
        {{-6, 0}, {-9, 0}, true, -6, 90},  {{6, 0}, {11, 0}, false, 8, -5},  // beyond the right end
        {{6, 0}, {1, 0}, false, 4, 5},                                       // beyond the left end
        {{6, 0}, {6, 1}, false, 6, 0},
    };
    for (const Case& c : cases) {
        KivFoodGameStirrerBase* stirrer = c.whiskCase ? whisk : spatula;
        app.Press(At(c.press));
        app.MoveTo(At(c.to));
        // Angles grow anticlockwise from 0 at straight up, so left is 90 and right is 270. The
        // spatula has its middle at x 6 with no tilt, and a finger at 11 or 1 is held to the ends
        // at 8 and 4.
        EXPECT_NEAR(Turn(stirrer), c.rotation, 0.01f) << c.to.x << "," << c.to.y;
        EXPECT_NEAR(stirrer->tool->GetTransform().Position().x, c.x, 1e-4f) << c.to.x << "," << c.to.y;
        // Released after each case, so that the next begins with a press of its own, possibly on
        // the other tool.
        app.Release(At(c.to));
    }
    spatula->ForceDone();
    // Taken after ForceDone, so that any change the forcing makes is not mistaken for the drag's.
    // The finger then goes to the right end, which tilted the spatula to -5 in the cases above.
    float before = Turn(spatula);
    app.Press(At({6, 0}));
    app.MoveTo(At({11, 0}));
    EXPECT_EQ(Turn(spatula), before) << "a done stirrer no longer moves its tool";
    app.Release(At({11, 0}));
}

}  // namespace
