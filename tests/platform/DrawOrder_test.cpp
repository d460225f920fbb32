/*
 * Checks in which order sprites are drawn, by sorting objects with the keys that DrawOrder hands
 * out and comparing their names. A sorting group gives everything below it one place among its
 * surroundings, and the orders inside count only within the group. Where orders are equal, the
 * position in the hierarchy decides. The tests switch groups off, nest them and move an object to
 * the part that survives scene loads, then sort again.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "platform/render/DrawOrder.h"
#include "platform/render/SortingGroup.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/support/TestWorld.h"

using namespace Platform;

namespace {

class DrawOrderTest : public ::testing::Test {
protected:
    SceneObject& Drawn(const std::string& name, int order, SceneObject* parent = nullptr) {
        SceneObject& o = world->CreateObject(name, parent);
        o.AddComponent<SpriteRenderer>().sortingOrder = order;
        names.push_back(&o);
        return o;
    }
    // The names in drawing order, first drawn first.
    std::vector<std::string> Drawing() {
        // Built anew on each call, so changes made between two calls are taken into account.
        DrawOrder order(*world);
        auto sorted = names;
        // The stable sort leaves objects with equal keys in the order they were created in, so the
        // result does not vary between runs.
        std::stable_sort(sorted.begin(), sorted.end(),
                         [&](SceneObject* a, SceneObject* b) { return order.KeyOf(*a) < order.KeyOf(*b); });
        std::vector<std::string> out;
        for (auto* o : sorted) out.push_back(o->Name());
        return out;
    }
    TestSupport::TestWorld world;
    // In order of creation, which need not be the drawing order. The world owns the objects.
    std::vector<SceneObject*> names;
};

TEST_F(DrawOrderTest, SortingGroupThenSortingOrderThenHierarchy) {
    Drawn("back", 0);
    Drawn("front", 5);
    SceneObject& group = world->CreateObject("group");
    auto& sortingGroup = group.AddComponent<SortingGroup>();
    sortingGroup.sortingOrder = 1;
    Drawn("inTop", 100, &group);
    SceneObject& inner = Drawn("inBottom", -100, &group);
    Drawn("innerChild", -100, &inner);
    Drawn("afterGroup", 1);
    Drawn("sameAsBack", 0);

    EXPECT_EQ(Drawing(), (std::vector<std::string>{"back", "sameAsBack", "inBottom", "innerChild", "inTop",
                                                   "afterGroup", "front"}))
        << "the group draws as one layer at order 1, before a later object at order 1";

    sortingGroup.enabled = false;
    EXPECT_EQ(Drawing(), (std::vector<std::string>{"inBottom", "innerChild", "back", "sameAsBack",
                                                   "afterGroup", "front", "inTop"}))
        << "a disabled group does not count";

    sortingGroup.enabled = true;
    world->KeepAcrossSceneLoads(&group);
    // Now the group ties with "back" at order 0. Created later, it would normally come second, so
    // its place in front comes from being kept across loads.
    sortingGroup.sortingOrder = 0;
    auto drawing = Drawing();
    EXPECT_EQ(drawing.front(), "inBottom") << "objects that survive scene loads come first in the hierarchy";
}

TEST_F(DrawOrderTest, NestedGroupsOrderInsideTheirParentGroup) {
    SceneObject& outer = world->CreateObject("outer");
    outer.AddComponent<SortingGroup>().sortingOrder = 0;
    SceneObject& inner = world->CreateObject("inner", &outer);
    inner.AddComponent<SortingGroup>().sortingOrder = 5;
    Drawn("deep", -50, &inner);
    Drawn("shallow", 1, &outer);
    Drawn("outside", 1);
    // "deep" has order -50, but that counts only inside "inner", which stands at 5 and so comes
    // after "shallow" at 1. The whole of "outer" is at 0, before "outside" at 1.
    EXPECT_EQ(Drawing(), (std::vector<std::string>{"shallow", "deep", "outside"}));
    DrawOrder order(*world);
    EXPECT_EQ(order.HierarchyIndex(outer), 0);
    // Made without a world, so it has no place in the hierarchy and gets -1.
    SceneObject detached("detached");
    EXPECT_EQ(order.HierarchyIndex(detached), -1);
}

}  // namespace
