/*
 * Loads the PizzaSlices scene and checks how the cut lines draw themselves over the pizza, by
 * reading each line's fill between 0 and 1. Slicing shows every line at once but staggers the
 * drawing, each line waiting for those before it. It is started either by a direct call or by the
 * controller reporting the end of the game, and a repeated report must not restart it.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "pizza/KPGameController.h"
#include "pizza/KPGamePizzaSlice.h"
#include "pizza/KPGamePizzaSliceGroup.h"
#include "pizza_game/support/MenuWorld.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/SceneObject.h"

namespace {

using Kiv::Pizza::KPGamePizzaSlice;

struct Slices : ::testing::Test {
    void SetUp() override {
        ASSERT_TRUE(app.Load("PizzaSlices")) << app.world->LastLoadError();
        app.Frames(1);
        group = app.world->FindComponent<Kiv::Pizza::KPGamePizzaSliceGroup>(true);
        ASSERT_TRUE(group);
        ASSERT_EQ(group->Slices().size(), 3u) << "the hidden line is one of the group";
    }
    float Fill(std::size_t i) const { return group->Slices()[i]->Fill(); }
    bool Shown(std::size_t i) const { return group->Slices()[i]->Object().IsActiveInHierarchy(); }

    MenuTest::MenuWorld app;
    Kiv::Pizza::KPGamePizzaSliceGroup* group = nullptr;
};

TEST_F(Slices, EachLineIsHiddenAndUndrawnWithAMaterialOfItsOwnUntilSliced) {
    for (std::size_t i = 0; i < 3; ++i) {
        EXPECT_FALSE(Shown(i)) << i;
        EXPECT_EQ(Fill(i), 0) << i;
        const auto& mat =
            group->Slices()[i]->Object().GetComponent<Platform::SpriteRenderer>()->SharedMaterial();
        ASSERT_TRUE(mat);
        EXPECT_TRUE(mat->IsFill());
        // Each line fills at its own time, so each needs a material apart from the group's;
        // writing the fill to a shared one would draw all the lines together.
        EXPECT_NE(mat.get(), group->fillMaterial.get()) << i;
    }
    app.Frames(120);
    EXPECT_EQ(Fill(0), 0) << "nothing starts the lines before the game ends";
    EXPECT_EQ(group->fillMaterial->GetFloat("_Fill"), 1) << "the group's material is left as it is";
}

// Line i waits i seconds, then draws itself linearly in 1 s.
TEST_F(Slices, SliceDrawsTheLinesOneAfterAnotherEachInOneSecond) {
    group->Slice();
    for (std::size_t i = 0; i < 3; ++i) EXPECT_TRUE(Shown(i)) << i;
    struct Case {
        float at;
        std::vector<float> fills;
    };
    const std::vector<Case> cases{
        {0.5f, {0.5f, 0, 0}}, {1.25f, {1, 0.25f, 0}}, {2.5f, {1, 1, 0.5f}}, {3.2f, {1, 1, 1}}};
    float now = 0;
    const float dt = 1.f / 120;
    for (const Case& c : cases) {
        // The half step of slack stops rounding in the summed time from adding or dropping a frame
        // near the wanted moment.
        while (now + dt / 2 < c.at) {
            app.Frames(1, dt);
            now += dt;
        }
        for (std::size_t i = 0; i < 3; ++i)
            EXPECT_NEAR(Fill(i), c.fills[i], 0.02f) << "line " << i << " at " << c.at;
    }
    for (KPGamePizzaSlice* slice : group->Slices()) EXPECT_FALSE(slice->IsSlicing());
}

TEST_F(Slices, ALongerDurationSpacesAndSlowsEveryLine) {
    group->durationSlice = 2;
    group->Slice();
    app.Frames(180);  // 3 s
    EXPECT_NEAR(Fill(0), 1, 1e-4f);
    EXPECT_NEAR(Fill(1), 0.5f, 0.02f);
    EXPECT_EQ(Fill(2), 0);
}

TEST_F(Slices, TheGameEndingStartsTheLinesOnce) {
    auto* gc = app.world->FindComponent<Kiv::Pizza::KPGameController>();
    gc->IsGameOver.Next(true);
    EXPECT_TRUE(Shown(2));
    app.Frames(90);  // 1.5 s
    gc->IsGameOver.Next(true);
    app.Frames(1);
    EXPECT_NEAR(Fill(0), 1, 1e-4f) << "a second report of the end does not draw the lines again";
    EXPECT_NEAR(Fill(1), 0.5f, 0.03f);
}

}  // namespace
