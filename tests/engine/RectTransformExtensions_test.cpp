/*
 * Checks the layout helpers on a small parent and child built by Ui: edge offsets, sizes, screen
 * positions, rotation and copying. Most expectations follow from the box being 200 x 100 and
 * centred in its parent, which puts its edges at -100 and 100 across and at -50 and 50 up. Steps
 * within a test build on each other, so a changed value early on shifts the later ones.
 */
#include "engine/RectTransformExtensions.h"

#include <gtest/gtest.h>

#include "engine/Assert.h"
#include "engine/RectExt.h"
#include "platform/support/TestWorld.h"

using Platform::Rect;
using Platform::Vec2;
using RTE = Zorvel::RectTransformExtensions;

namespace {

// A 200 x 100 element at the centre of a 1000 x 1000 parent placed at the origin.
struct Ui {
    // Members are initialised in declaration order, so the world must come before the references
    // created from it.
    TestSupport::TestWorld world;
    Platform::RectTransform& parent = world->CreateObject("panel").UseTransform<Platform::RectTransform>();
    Platform::RectTransform& rt =
        world->CreateObject("box", &parent.Object()).UseTransform<Platform::RectTransform>();
    Ui() {
        parent.sizeDelta = {1000, 1000};
        rt.sizeDelta = {200, 100};
    }
};

}  // namespace

TEST(RectExt, EdgesThatOnlyTouchDoNotIntersect) {
    EXPECT_FALSE(Zorvel::RectExt::Intersects(Rect{0, 0, 10, 10}, Rect{10, 0, 10, 10}));
    EXPECT_FALSE(Zorvel::RectExt::Intersects(Rect{0, 0, 10, 10}, Rect{0, 10, 10, 10}));
    // Both rectangles cover 9.9 to 10 on each axis, and that sliver is enough to count.
    EXPECT_TRUE(Zorvel::RectExt::Intersects(Rect{0, 0, 10, 10}, Rect{9.9f, 9.9f, 10, 10}));
}

TEST(RectTransformExtensions, EdgeOffsetsMoveOneSideOnly) {
    Ui ui;
    RTE::SetLeft(ui.rt, -150);  // left edge from -100 to -150, right edge stays at 100
    EXPECT_EQ(RTE::Size(ui.rt), Vec2(250, 100));
    EXPECT_EQ(RTE::OffsetMax(ui.rt), Vec2(100, 50));
    // Top is an inset from the parent's upper edge, so a negative value moves the side outward and
    // the offset has the opposite sign.
    RTE::SetTop(ui.rt, -80);  // upper offset 80
    EXPECT_EQ(RTE::OffsetMax(ui.rt), Vec2(100, 80));
    EXPECT_EQ(RTE::OffsetMin(ui.rt), Vec2(-150, -50));

    RTE::Stretch(ui.rt);
    EXPECT_EQ(RTE::Size(ui.rt), Vec2(1000, 1000));
    EXPECT_EQ(RTE::Pos(ui.rt), Vec2(0, 0));
}

TEST(RectTransformExtensions, SizesKeepThePivotPoint) {
    Ui ui;
    // With the pivot in the lower left corner, a resize must grow the box up and to the right and
    // leave Position() alone.
    ui.rt.pivot = {0, 0};
    ui.rt.anchoredPosition = {10, 20};
    Platform::Vec3 before = ui.rt.Position();
    RTE::SetSize(ui.rt, Vec2(400, 300));
    EXPECT_EQ(ui.rt.Position(), before);
    EXPECT_EQ(RTE::Size(ui.rt), Vec2(400, 300));
    // The longer side is brought to 200 and the other follows in proportion: 400 x 300 is halved
    // to 200 x 150.
    RTE::SetMaxSize(ui.rt, 200);
    EXPECT_EQ(RTE::Size(ui.rt), Vec2(200, 150));
    RTE::DivideSize(ui.rt, 0);  // ignored
    RTE::MultiplySize(ui.rt, 0.5f);
    EXPECT_EQ(RTE::Size(ui.rt), Vec2(100, 75));

    std::vector<std::string> failures;
    Zorvel::Assert::SetHandler(
        [&](std::string_view m, const Platform::SceneObject*) { failures.emplace_back(m); });
    // Index 1 sets the height. Index 2 is out of range, so it reports a failure and leaves the
    // size as it was.
    RTE::SetOneOfSize(ui.rt, 1, 33);
    RTE::SetOneOfSize(ui.rt, 2, 99);
    Zorvel::Assert::SetHandler(nullptr);
    EXPECT_EQ(RTE::Size(ui.rt), Vec2(100, 33));
    EXPECT_EQ(failures, (std::vector<std::string>{"idx needs to be either 0 or 1"}));
}

TEST(RectTransformExtensions, ScreenPointsOnAScreenCanvas) {
    Ui ui;  // without a camera, world units are screen pixels
    ui.rt.anchoredPosition = {300, 200};
    // The local point is measured from the pivot: 310 - 300 = 10 and 190 - 200 = -10.
    EXPECT_EQ(RTE::ScreenToLocalPos(ui.rt, {310, 190}), Vec2(10, -10));
    // The box covers x 200 to 400 and y 150 to 250, so x = 390 is inside and x = 410 is not.
    EXPECT_TRUE(RTE::IsPointInRect(ui.rt, {390, 240}, nullptr));
    EXPECT_FALSE(RTE::IsPointInRect(ui.rt, {410, 240}, nullptr));
    Rect world = RTE::RectWorldPos(ui.rt);
    EXPECT_EQ(world, (Rect{200, 150, 200, 100}));
    EXPECT_TRUE(RTE::IsFullyVisibleFrom(ui.rt, nullptr));
    ui.rt.anchoredPosition = {50, 100};  // half off the left edge of the screen
    EXPECT_FALSE(RTE::IsFullyVisibleFrom(ui.rt, nullptr));
    EXPECT_TRUE(RTE::IsVisibleFrom(ui.rt, nullptr));
    // The box now covers x -250 to -50, entirely left of the screen.
    ui.rt.anchoredPosition = {-150, 100};
    EXPECT_FALSE(RTE::IsVisibleFrom(ui.rt, nullptr));
}

TEST(RectTransformExtensions, RotationsAndCopies) {
    Ui ui;
    // Angles are read back in signed form, so 350 becomes 350 - 360 = -10.
    RTE::SetRotation(ui.rt, 350.f);
    EXPECT_FLOAT_EQ(RTE::Rotation(ui.rt), -10);
    const float angles[] = {45, 90};
    // Only the first entry of the array is used as the angle.
    RTE::SetRotation(ui.rt, angles);
    EXPECT_FLOAT_EQ(RTE::Rotation(ui.rt), 45);
    RTE::RandomizeRotation(ui.rt, 10, 20);
    EXPECT_GE(RTE::Rotation(ui.rt), 10);
    EXPECT_LE(RTE::Rotation(ui.rt), 20);

    auto& other =
        ui.world->CreateObject("other", &ui.parent.Object()).UseTransform<Platform::RectTransform>();
    RTE::SetPos(ui.rt, {5, 6});
    RTE::SetScale(ui.rt, 2.f);
    // The first argument receives the values, the second is the source.
    RTE::Copy(other, ui.rt);
    EXPECT_EQ(RTE::Size(other), Vec2(200, 100));
    EXPECT_EQ(RTE::Pos(other), Vec2(5, 6));
    EXPECT_EQ(RTE::Scale(other), Vec2(2, 2));
    RTE::Normalize(other);
    EXPECT_EQ(RTE::Pos(other), Vec2(0, 0));
    EXPECT_EQ(other.LocalScale(), Platform::Vec3(1, 1, 1));
}
