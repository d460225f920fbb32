/*
 * Checks whether a tap counts as ended inside or outside, for a sprite in the world and for a
 * button on a canvas. Both are passed through one helper that notes their four tap events in a
 * journal, which a test takes and compares after a press and release. A tappable has to be
 * initialised before it reacts to input.
 */
#include <gtest/gtest.h>

#include "input/KivBtnBase.h"
#include "input/ZTappableSpriteRenderer.h"
#include "platform/resources/Texture.h"
#include "platform/support/PointerScene.h"

using namespace Platform;
using Zorvel::TwoDee::ZTappableSpriteRenderer;
using Journal = std::vector<std::string>;

namespace {

class ZTappableTest : public ::testing::Test, public TestSupport::PointerScene {
protected:
    // A 2 x 2 unit sprite at `pos` with a box collider as large as its picture.
    ZTappableSpriteRenderer& SpriteTappable(Vec2 pos, float rotation = 0) {
        SceneObject& o = Box("sprite", pos, {2, 2});
        o.GetTransform().SetLocalRotation(rotation);
        // 200 pixels make 2 units here, so the picture's edge lies 1 unit from its middle, as the
        // collider's does.
        o.GetComponent<SpriteRenderer>()->sprite = Sprite::FromTexture(std::make_shared<Texture>(200, 200));
        return Watch(o.AddComponent<ZTappableSpriteRenderer>());
    }

    // Works for a type with these four events and returns its argument, so a component can be
    // watched in the expression that adds it.
    template <typename T>
    T& Watch(T& tappable) {
        auto note = [this](const char* what) {
            return [this, what](const PointerEventData&) { seen.push_back(what); };
        };
        tappable.OnStartTap.Add(note("start"));
        tappable.OnEndInside.Add(note("inside"));
        tappable.OnEndOutside.Add(note("outside"));
        tappable.OnEndTap.Add(note("end"));
        return tappable;
    }

    Journal Take() { return std::exchange(seen, {}); }
    Journal seen;
};

TEST_F(ZTappableTest, ASpriteTappableTellsWhereTheReleaseHappened) {
    auto& tappable = SpriteTappable({0, 0});
    Press(0, {0, 0});
    Release(0, {0, 0});
    EXPECT_TRUE(Take().empty()) << "ignores input before InitTappable";

    tappable.InitTappable(camera);
    struct Case {
        Vec2 release;
        Journal expected;
    };
    const Case cases[] = {
        {{0.5f, -0.5f}, {"start", "inside", "end"}},
        {{3, 0}, {"start", "outside", "end"}},
        {{0.99f, 0.99f}, {"start", "inside", "end"}},
    };
    for (const Case& c : cases) {
        Press(0, {0, 0});
        // The finger leaves the sprite first, which shows that the place of the release decides
        // and not the path to it.
        Move(0, {4, 4});  // slide off and maybe back
        Move(0, c.release);
        Release(0, c.release);
        EXPECT_EQ(Take(), c.expected) << c.release.x << ", " << c.release.y;
    }
    tappable.Disabled = true;
    Press(0, {0, 0});
    Release(0, {0, 0});
    EXPECT_TRUE(Take().empty());
}

TEST_F(ZTappableTest, OnATurnedSpriteTheCornersOfItsBoxCountAsInside) {
    auto& tappable = SpriteTappable({0, 0}, 45);  // its box reaches out to about 1.41 on each side
    tappable.InitTappable(camera);
    Press(0, {0, 0});
    // Turned by 45 degrees, the picture holds points with |x| + |y| up to about 1.41, and 1.3 +
    // 1.3 is 2.6; the box asks only that each stays below 1.41.
    Release(0, {1.3f, 1.3f});  // outside the turned picture, inside its box
    EXPECT_EQ(Take(), (Journal{"start", "inside", "end"}));
}

TEST_F(ZTappableTest, ScaleListenerShrinksOnPressAndRestoresOnReleaseKeepingZ) {
    auto& tappable = SpriteTappable({0, 0});
    tappable.InitTappable(camera);
    // A z other than 1 shows whether it is left alone: scaled along with x and y it would become
    // 2.85.
    tappable.GetTransform().SetLocalScale({1, 1, 3});
    tappable.AddScaleListener(0.95f);
    Press(0, {0, 0});
    EXPECT_EQ(tappable.GetTransform().LocalScale(), (Vec3{0.95f, 0.95f, 3}));
    Release(0, {5, 5});
    EXPECT_EQ(tappable.GetTransform().LocalScale(), (Vec3{1, 1, 3}));
}

TEST_F(ZTappableTest, AButtonCallsBackOnlyForAReleaseInsideItsRectangle) {
    SceneObject& canvas = MakeCanvas();
    SceneObject& panel = Panel(canvas, "button", {960, 540}, {120, 120});
    auto& button = Watch(panel.AddComponent<Kiv::KivBtnBase>());
    int taps = 0;
    button.InitBtn(nullptr, [&] { ++taps; });
    EXPECT_EQ(button.Rt(), dynamic_cast<RectTransform*>(&panel.GetTransform()));

    Frame([&] { events.InjectPress(0, {960, 540}); });
    EXPECT_EQ(panel.GetTransform().LocalScale().x, 0.95f);
    // The rectangle spans 900 to 1020 across and 480 to 600 up, so (1010, 590) is inside and the
    // later (1030, 540) is 10 pixels past the edge.
    Frame([&] { events.InjectRelease(0, {1010, 590}); });
    EXPECT_EQ(taps, 1);
    Frame([&] { events.InjectPress(0, {960, 540}); });
    Frame([&] { events.InjectRelease(0, {1030, 540}); });
    EXPECT_EQ(taps, 1);
    EXPECT_EQ(Take(), (Journal{"start", "inside", "end", "start", "outside", "end"}));
    EXPECT_EQ(panel.GetTransform().LocalScale().x, 1);
}

}  // namespace
