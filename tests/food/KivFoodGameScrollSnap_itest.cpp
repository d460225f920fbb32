/*
 * Checks a panel whose pages turn by swiping and whose items react to taps. The same finger input
 * serves both, so the tests separate a press that ends in place from one that turns into a drag.
 * Page positions are read relative to the panel after enough frames for the snap to settle.
 * Layout, a panel lacking its bound renderer, and showing and hiding are covered too.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "food/KivFoodGameScrollItemGroup.h"
#include "food/KivFoodGameScrollSnap.h"
#include "food/kitchen/KivKitchenPanelItem.h"
#include "food/support/FoodWorld.h"
#include "platform/core/Log.h"
#include "platform/scene/SceneObject.h"

namespace {

using Kiv::Food::KivFoodGameScrollSnap;
using Kiv::Food::Kitchen::KivKitchenPanelItem;
using Platform::Vec2;

struct ScrollPanel : ::testing::Test {
    void SetUp() override {
        Platform::Log::ClearMessages();
        ASSERT_TRUE(app.Load("ScrollPanel")) << app.world->LastLoadError();
        app.Frames(1);
        panel = app.Object("/Kitchen/Panel")->GetComponent<KivFoodGameScrollSnap>();
        // Listens to all the panel items found in the scene, so a tap that reached the wrong one
        // would put its id in the list.
        for (auto* item : app.world->FindComponents<KivKitchenPanelItem>())
            item->OnTapped += [this](KivKitchenPanelItem& tapped) { taps.push_back(tapped.id); };
    }
    // A finger along the panel's axis: down at x, past the drag threshold by `lead`, then `swipe` further
    // (measured from where the drag began), and up.
    void Swipe(float x, float lead, float swipe) {
        // With x 3, lead -0.3 and swipe -1 the finger passes 2.7 and 2.2 and lifts at 1.7. The
        // drag begins at 2.7, so the swipe counts as one unit.
        app.Press(app.ScreenPoint({x, -3}));
        app.MoveTo(app.ScreenPoint({x + lead, -3}));
        app.MoveTo(app.ScreenPoint({x + lead + swipe / 2, -3}));
        app.MoveTo(app.ScreenPoint({x + lead + swipe, -3}));
        app.Release(app.ScreenPoint({x + lead + swipe, -3}));
    }
    // Local to the panel, so the value says which page is in view: the one at 0.
    float PageX(int i) const {
        return panel->Groups()[static_cast<std::size_t>(i)]->GetTransform().LocalPosition().x;
    }
    Vec2 ItemAt(const std::string& name) const {
        return app.Object("/Kitchen/Panel/" + name)->GetTransform().Position().XY();
    }

    FoodTest::FoodWorld app;
    KivFoodGameScrollSnap* panel = nullptr;
    std::vector<std::string> taps;
};

TEST_F(ScrollPanel, ASwipeLongerThanTheThresholdTurnsOnePageAndEverySwipeSnapsWithTheSound) {
    struct Case {
        const char* what;
        int from;
        float lead, swipe;
        int to;
    };
    // Swipes of 0.6 and of 1 unit lie on either side of the threshold. The last and third cases
    // show that the ends do not wrap round.
    const Case cases[] = {
        {"one unit left on the first page turns to the second", 0, -0.3f, -1, 1},
        {"0.6 units left (0.9 from the press) stays", 0, -0.3f, -0.6f, 0},
        {"right on the first page stays", 0, 0.3f, 1, 0},
        {"right on the second page turns back", 1, 0.3f, 1, 0},
        {"left on the last page stays", 1, -0.3f, -1, 1},
    };
    for (const Case& c : cases) {
        // The page is set directly, which makes no sound, and 40 frames let it settle, so the
        // sound counted after the swipe is the swipe's own.
        panel->SetScrollIdx(c.from);
        app.Frames(40);
        ASSERT_EQ(app.Playing("pop"), 0) << c.what;
        Swipe(3, c.lead, c.swipe);
        EXPECT_EQ(panel->CurScrollIdx(), c.to) << c.what;
        // The snap sounds also when the page stays the same, as in the cases at either end.
        EXPECT_EQ(app.Playing("pop"), 1) << c.what;
        app.Frames(20);
        // Pages lie 11 apart. With the second in view the first is at -11 and the second at 0;
        // with the first in view they are at 0 and 11.
        EXPECT_NEAR(PageX(0), -11.f * static_cast<float>(c.to), 1e-3) << c.what;
        EXPECT_NEAR(PageX(1), 11.f * static_cast<float>(1 - c.to), 1e-3) << c.what;
        // Time for the sound to end, since the next case begins by checking that none is playing.
        app.Frames(60);
    }
    EXPECT_TRUE(taps.empty());
}

TEST_F(ScrollPanel, ATapCallsTheItemsActionAndAPressThatBecomesADragDoesNot) {
    const Vec2 a = ItemAt("First/A");
    app.Press(app.ScreenPoint(a));
    app.Release(app.ScreenPoint(a));
    EXPECT_EQ(taps, std::vector<std::string>{"a"});

    app.Press(app.ScreenPoint(a));
    // The finger moves 0.3 units and then 0.4, which makes the press a drag. The release is still
    // close to the item, so it is the drag that cancels the tap.
    app.MoveTo(app.ScreenPoint(a + Vec2(-0.3f, 0)));
    app.MoveTo(app.ScreenPoint(a + Vec2(-0.4f, 0)));
    app.Release(app.ScreenPoint(a + Vec2(-0.4f, 0)));
    EXPECT_EQ(taps, std::vector<std::string>{"a"});
    // The item is back at its full size, so a press that became a drag leaves no trace on it.
    EXPECT_FLOAT_EQ(app.Object("/Kitchen/Panel/First/A")->GetTransform().LocalScale().x, 1);
}

TEST_F(ScrollPanel, FiveItemsInRowsOfTwoMakeRowsOfTwoTwoAndOneEachCentred) {
    // 0.6-unit items 0.5 apart: rows 1.1 apart around the middle, each row centred on x 0.
    const std::vector<std::pair<std::string, Vec2>> expected = {{"A", {-0.55f, 1.1f}},
                                                                {"B", {0.55f, 1.1f}},
                                                                {"C", {-0.55f, 0}},
                                                                {"D", {0.55f, 0}},
                                                                {"E", {0, -1.1f}}};
    for (const auto& [name, at] : expected) {
        // Local positions, because the layout is relative to the page and the page itself moves
        // when the panel scrolls.
        Vec2 local = app.Object("/Kitchen/Panel/First/" + name)->GetTransform().LocalPosition().XY();
        EXPECT_NEAR(local.x, at.x, 1e-3) << name;
        EXPECT_NEAR(local.y, at.y, 1e-3) << name;
    }
    EXPECT_NEAR(PageX(1), 11, 1e-3);
}

TEST_F(ScrollPanel, WithoutBoundRendererThePagesKeepTheScenesSpacingAndItIsSaidOnce) {
    auto* loose = app.Object("/Kitchen/Loose")->GetComponent<KivFoodGameScrollSnap>();
    const auto said = app.Errors("panel /Kitchen/Loose: no boundRenderer");
    ASSERT_EQ(said.size(), 1u);
    EXPECT_NE(said[0].find("keep the scene's spacing"), std::string::npos);
    // Without a renderer to measure, the page distance is the 7 units found in the scene, and the
    // positions below follow from it.
    EXPECT_FLOAT_EQ(loose->Size(), 7);
    loose->SetScrollIdx(1);
    app.Frames(30);
    EXPECT_NEAR(loose->Groups()[0]->GetTransform().LocalPosition().x, -7, 1e-3);
    EXPECT_NEAR(loose->Groups()[1]->GetTransform().LocalPosition().x, 0, 1e-3);
    // The index goes to 0, 1 and back to 0 before a frame has passed. The last call wins, so the
    // second page ends at 7.
    loose->SetScrollIdx(0).SetNext().SetPrev();
    app.Frames(30);
    EXPECT_NEAR(loose->Groups()[1]->GetTransform().LocalPosition().x, 7, 1e-3);
    // Searches by the panel's path alone, so any other complaint about it would count as well.
    EXPECT_EQ(app.Errors("panel /Kitchen/Loose").size(), 1u);
}

TEST_F(ScrollPanel, ShowMovesThePanelToItsPlaceAndHideSendsItHomeAndHidesIt) {
    int shown = 0, hidden = 0;
    // The callback is not called when the panel is already shown, so a caller must not wait for
    // it.
    panel->Show(true, 0.5f, [&] { ++shown; });
    EXPECT_EQ(shown, 0) << "already shown: nothing";
    panel->Show(false, 0.5f, [&] { ++hidden; });
    // 40 frames go past the 0.5 s of the move. The object is switched off at the end of the way
    // home, and showing it again brings it back to y 3.
    app.Frames(40);
    EXPECT_EQ(hidden, 1);
    EXPECT_FALSE(panel->Object().IsActiveSelf());
    panel->Show(true, 0.5f, [&] { ++shown; });
    app.Frames(40);
    EXPECT_EQ(shown, 1);
    EXPECT_TRUE(panel->Object().IsActiveSelf());
    EXPECT_NEAR(panel->GetTransform().Position().y, 3, 1e-3);
}

}  // namespace
