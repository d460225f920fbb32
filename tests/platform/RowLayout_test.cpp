/*
 * Checks where RowLayout puts a row's children, first through a direct call and then through a
 * frame of the world.
 */
#include <gtest/gtest.h>

#include "platform/scene/RectTransform.h"
#include "platform/support/TestWorld.h"
#include "platform/ui/RowLayout.h"

namespace {

using Platform::RectTransform;
using Platform::SceneObject;

TEST(RowLayout, ActiveChildrenSitSideBySideCentredKeepingTheirHeightAndPlace) {
    TestSupport::TestWorld world;
    SceneObject& row = world->CreateObject("Row");
    row.UseTransform<RectTransform>().sizeDelta = {1000, 200};
    auto& layout = row.AddComponent<Platform::RowLayout>();
    layout.spacing = 10;
    auto child = [&](const char* name, float width, float y) -> RectTransform& {
        auto& rt = world->CreateObject(name, &row).UseTransform<RectTransform>();
        rt.sizeDelta = {width, 50};
        rt.anchoredPosition = {999, y};
        return rt;
    };
    RectTransform& a = child("a", 100, 5);
    RectTransform& hidden = child("hidden", 300, 0);
    RectTransform& b = child("b", 200, -7);
    RectTransform& c = child("c", 100, 0);
    c.pivot = {0, 0.5f};
    hidden.Object().SetActive(false);

    // The active widths and two gaps make 100 + 10 + 200 + 10 + 100 = 420, so the row starts at
    // -210. That puts a's centre at -160, b's at 0 and c's left edge at 110.
    layout.Layout();
    EXPECT_FLOAT_EQ(a.anchoredPosition.x, -160);
    EXPECT_FLOAT_EQ(b.anchoredPosition.x, 0);
    EXPECT_FLOAT_EQ(c.anchoredPosition.x, 110) << "its pivot is its left edge";
    EXPECT_FLOAT_EQ(hidden.anchoredPosition.x, 999) << "inactive children are left alone";
    EXPECT_FLOAT_EQ(a.anchoredPosition.y, 5);
    EXPECT_FLOAT_EQ(b.anchoredPosition.y, -7);

    hidden.Object().SetActive(true);
    world.Frames(1);
    // The 300 wide child now counts: 730 in all, starting at -365, so a's centre is at -315.
    EXPECT_FLOAT_EQ(a.anchoredPosition.x, -315) << "laid out again every frame";
}

}  // namespace
