/*
 * Taps and bites a food, then checks the bite masks, the reported counts, the sound, the crumbs
 * and the jitter of the plate. A tap passes through screen coordinates and the food's own checks,
 * while a direct call to Bite skips the finger. The fixture collects the count sent with each bite
 * in one list, so tests can see both how many bites were reported and how many holes there were at
 * the time.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ZParticleObject.h"
#include "engine/ZParticlePool.h"
#include "food/KivFoodGameBiteable.h"
#include "food/support/FoodWorld.h"
#include "platform/scene/SceneObject.h"

namespace {

using Kiv::Food::KivFoodGameBiteable;
using Platform::Vec2;

constexpr float Near = 1e-3f;

struct Bites : ::testing::Test {
    void SetUp() override {
        ASSERT_TRUE(app.Load("Bites")) << app.world->LastLoadError();
        app.Frames(1);
        food = app.Find<KivFoodGameBiteable>();
        // The number is the count of holes and not of taps: a tap that enlarges a hole reports the
        // same number again.
        food->OnBite += [this](int count) { reports.push_back(count); };
    }
    void TapAt(Vec2 world) {
        app.Press(app.ScreenPoint(world));
        app.Release(app.ScreenPoint(world));
    }
    // Counts the pool's particles whose own object is active; resting ones stay in the pool but
    // are inactive.
    int CrumbsShown() const {
        int shown = 0;
        for (auto* p : app.Find<Zorvel::TwoDee::ZParticlePool>()->Objects())
            if (p->Particle()->Object().IsActiveSelf()) ++shown;
        return shown;
    }
    Vec2 Pos(const Platform::SpriteMask* mask) const { return mask->GetTransform().Position().XY(); }
    Vec2 Plate() const { return app.Object("/Kitchen/Plate")->GetTransform().Position().XY(); }

    FoodTest::FoodWorld app;
    KivFoodGameBiteable* food = nullptr;
    std::vector<int> reports;
};

TEST_F(Bites, TapsWhileDisabledOrBesideTheFoodTakeNoBite) {
    TapAt({0, 0});
    food->IsEnabled.Next(true);
    TapAt({5, 0});  // on the collider, beside the picture
    EXPECT_TRUE(reports.empty());
    EXPECT_EQ(app.Playing("crunch"), 0);
    EXPECT_EQ(CrumbsShown(), 0);
    // The template doubles as the first hole, so it must stay inactive until a bite is really
    // taken.
    EXPECT_FALSE(food->template_->Object().IsActiveSelf());
}

TEST_F(Bites, TheFirstBiteIsTheTemplateANearTapEnlargesItAndAFartherOneAddsAMask) {
    food->IsEnabled.Next(true);
    TapAt({-2, 1});
    ASSERT_EQ(reports, std::vector<int>{1});
    ASSERT_EQ(food->BiteObjects().size(), 1u);
    EXPECT_EQ(food->BiteObjects().front(), food->template_);
    EXPECT_TRUE(food->template_->Object().IsActiveSelf());
    // The tolerance is wider than Near because the point has been turned into a screen position
    // and back.
    EXPECT_NEAR(Pos(food->template_).x, -2, 0.02f);
    EXPECT_EQ(app.Playing("crunch"), 1);
    EXPECT_EQ(CrumbsShown(), 1);

    TapAt({-2, 1.3f});
    EXPECT_EQ(reports, (std::vector<int>{1, 1})) << "0.3 units away: the same bite";
    // The nearby tap makes no new mask but scales the existing one from 1 to 1.2.
    EXPECT_NEAR(food->template_->GetTransform().LocalScale().x, 1.2f, Near);
    EXPECT_NEAR(Pos(food->template_).y, 1.3f, 0.02f) << "moved to the new tap";

    // Nearness is measured from where the hole is now: it moved to y 1.3, so this tap is 1.8 - 1.3
    // = 0.5 away, and that is enough for a new hole.
    TapAt({-2, 1.8f});
    EXPECT_EQ(reports, (std::vector<int>{1, 1, 2})) << "0.5 units away: a new bite";
    Platform::SpriteMask* second = food->BiteObjects()[1];
    EXPECT_NE(second, food->template_);
    EXPECT_EQ(second->Object().Parent(), food->template_->Object().Parent()) << "cloned beside the template";
    // The clone has scale 1 although the template has grown to 1.2 by now, so the enlargement is
    // not inherited.
    EXPECT_NEAR(second->GetTransform().LocalScale().x, 1, Near);
    EXPECT_TRUE(second->Object().IsActiveSelf());
}

// The jitter moves the plate, never the pizza: it goes round the plate's own place and ends there, also
// when a bite comes while the last jitter is under way.
TEST_F(Bites, TheJitterGoesRoundTheTargetsOwnRestAndEndsThere) {
    // Called directly, this bites although the food has not been enabled; the switch holds back
    // taps.
    food->Bite({0, 0});
    bool moved = false;
    // Stops early if the jitter ends, and after three frames at the latest, so that the next bite
    // can fall into a running jitter.
    for (int i = 0; i < 3 && food->IsShaking(); ++i) {
        app.Frames(1);
        moved = moved || Vec2::Distance(Plate(), {6, -4}) > 1e-4f;
        EXPECT_LE(Vec2::Distance(Plate(), {6, -4}), 3 * 0.29f) << "within the jitter's size";
    }
    EXPECT_TRUE(moved);
    // If the second jitter took the plate's displaced position as its rest, the plate would end
    // beside (6, -4).
    food->Bite({1, 1});
    app.Frames(20);
    EXPECT_FALSE(food->IsShaking());
    EXPECT_NEAR(Plate().x, 6, Near);
    EXPECT_NEAR(Plate().y, -4, Near);
    EXPECT_NEAR(food->GetTransform().Position().x, 0, Near) << "the pizza stays";
}

}  // namespace
