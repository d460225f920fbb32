/*
 * Checks the box a sprite covers in the world, and that drawing and UI components take their
 * values from a scene file. The first test places one known sprite under a parent in several ways
 * and compares the resulting bounds with corners worked out by hand. The second loads a fixture
 * scene, finds its objects by path and compares their fields, along with a few values derived from
 * them such as the canvas scale.
 */
#include <gtest/gtest.h>

#include "platform/render/Camera.h"
#include "platform/render/SortingGroup.h"
#include "platform/render/SpriteMask.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/support/Probe.h"
#include "platform/support/TestWorld.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

using namespace Platform;

namespace {

// Compares one axis at a time, so a failure names the axis and the side of the box that is off.
// The tolerance absorbs rounding from the rotations.
void ExpectBox(const Bounds& b, Vec3 min, Vec3 max) {
    for (int i = 0; i < 3; ++i) {
        float got[2] = {i == 0   ? b.Min().x
                        : i == 1 ? b.Min().y
                                 : b.Min().z,
                        i == 0   ? b.Max().x
                        : i == 1 ? b.Max().y
                                 : b.Max().z};
        float want[2] = {i == 0 ? min.x : i == 1 ? min.y : min.z, i == 0 ? max.x : i == 1 ? max.y : max.z};
        EXPECT_NEAR(got[0], want[0], 1e-4f) << "min axis " << i;
        EXPECT_NEAR(got[1], want[1], 1e-4f) << "max axis " << i;
    }
}

TEST(SpriteRenderer, BoundsFollowPivotFlipsRotationScaleAndParents) {
    TestSupport::TestWorld world{{"tests/platform/fixtures"}};
    std::string error;
    // 2 x 1 units with the pivot at the lower-left corner.
    auto corner = Sprite::LoadAsset(world->Assets(), "sprites/corner", error);
    ASSERT_TRUE(corner) << error;
    // Position, rotation and scale are local to the parent, while min and max are world
    // coordinates. A flip mirrors about the pivot, so with the pivot in the corner the picture
    // lands on the other side of the origin instead of staying in place.
    struct Case {
        const char* name;
        Vec3 parentPos;
        float parentRotation;
        Vec3 pos;
        float rotation;
        Vec3 scale;
        bool flipX, flipY;
        // The box is aligned to the axes and encloses the turned picture. At 45 degrees the corner
        // (0, 1) goes to (-0.7071, 0.7071), (2, 0) to (1.4142, 1.4142) and (2, 1) to (0.7071,
        // 2.1213), which give the left, right and top edges.
        Vec3 min, max;
    } cases[] = {
        {"plain", {}, 0, {}, 0, {1, 1, 1}, false, false, {0, 0, 0}, {2, 1, 0}},
        {"moved, z kept", {}, 0, {1, 2, -3}, 0, {1, 1, 1}, false, false, {1, 2, -3}, {3, 3, -3}},
        {"flipped about the pivot", {}, 0, {}, 0, {1, 1, 1}, true, true, {-2, -1, 0}, {0, 0, 0}},
        {"turned a quarter", {}, 0, {}, 90, {1, 1, 1}, false, false, {-1, 0, 0}, {0, 2, 0}},
        {"turned 45 degrees",
         {},
         0,
         {},
         45,
         {1, 1, 1},
         false,
         false,
         {-0.7071f, 0, 0},
         {1.4142f, 2.1213f, 0}},
        {"scaled", {}, 0, {}, 0, {2, 3, 1}, false, false, {0, 0, 0}, {4, 3, 0}},
        {"mirrored by scale", {}, 0, {}, 0, {-1, 1, 1}, false, false, {-2, 0, 0}, {0, 1, 0}},
        {"under a turned parent", {5, 0, 1}, 90, {1, 0, 0}, 0, {1, 1, 1}, false, false, {4, 1, 1}, {5, 3, 1}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // In the last case the parent's quarter turn moves the child's offset (1, 0) to (0, 1), so
        // its pivot lies at (5, 1). The picture then reaches 1 to the left and 2 upwards.
        SceneObject& parent = world->CreateObject("parent");
        parent.GetTransform().SetLocalPosition(c.parentPos);
        parent.GetTransform().SetLocalRotation(c.parentRotation);
        SceneObject& o = world->CreateObject("o", &parent);
        o.GetTransform().SetLocalPosition(c.pos);
        o.GetTransform().SetLocalRotation(c.rotation);
        o.GetTransform().SetLocalScale(c.scale);
        auto& sr = o.AddComponent<SpriteRenderer>();
        sr.sprite = corner;
        sr.flipX = c.flipX;
        sr.flipY = c.flipY;
        ExpectBox(sr.Bounds(), c.min, c.max);
    }
    // With no sprite set, the bounds shrink to a point at the object's position.
    SceneObject& empty = world->CreateObject("empty");
    empty.GetTransform().SetLocalPosition({3, 4, 5});
    ExpectBox(empty.AddComponent<SpriteRenderer>().Bounds(), {3, 4, 5}, {3, 4, 5});
}

TEST(SpriteRenderer, DrawingComponentsReadEveryFieldFromASceneFile) {
    TestSupport::RegisterProbes();
    TestSupport::TestWorld world{{"tests/platform/fixtures"}};
    // A failed load has to stop the test here, because the lookups below are dereferenced
    // directly.
    ASSERT_TRUE(world->LoadSceneNow("RenderModel")) << world->LastLoadError();

    auto* camera = world->FindObject("Camera")->GetComponent<Camera>();
    EXPECT_FLOAT_EQ(camera->orthographicSize, 5);
    EXPECT_EQ(camera->clearFlags, CameraClearFlags::Nothing);
    EXPECT_EQ(camera->rect, (Rect{0, 0, 0.5f, 1}));
    EXPECT_FLOAT_EQ(camera->depth, 2);
    EXPECT_NEAR(camera->backgroundColor.b, 0x30 / 255.f, 1e-5f);

    // The group's order and the bar's own order stay separate values: the bar still reports -2
    // inside a group of order 3.
    EXPECT_EQ(world->FindObject("Group")->GetComponent<SortingGroup>()->sortingOrder, 3);
    auto* bar = world->FindObject("Group/Bar")->GetComponent<SpriteRenderer>();
    EXPECT_EQ(bar->sprite->ResourcePath(), "sprites/corner");
    // An alpha byte of 128 gives about 0.50196, and the tolerance is tight enough to tell that
    // from 0.5.
    EXPECT_NEAR(bar->color.a, 128 / 255.f, 1e-5f);
    EXPECT_TRUE(bar->flipX);
    EXPECT_EQ(bar->sortingOrder, -2);
    EXPECT_FLOAT_EQ(bar->SharedMaterial()->GetFloat("_Fill"), 0.5f);
    EXPECT_EQ(bar->maskInteraction, SpriteMaskInteraction::VisibleOutsideMask);
    auto* bite = world->FindObject("Group/Bite")->GetComponent<SpriteMask>();
    EXPECT_FLOAT_EQ(bite->alphaCutoff, 0.5f);
    // The mask covers a limited range of orders: 4 lies inside it, while 5 and -4 fall outside.
    EXPECT_TRUE(bite->AffectsSortingOrder(4));
    EXPECT_FALSE(bite->AffectsSortingOrder(-4));
    EXPECT_FALSE(bite->AffectsSortingOrder(5));

    auto* canvas = world->FindObject("Canvas")->GetComponent<Canvas>();
    EXPECT_EQ(canvas->referenceResolution, (Vec2{1280, 720}));
    EXPECT_EQ(canvas->sortingOrder, 2);
    EXPECT_FLOAT_EQ(canvas->ScaleFactor(), 1.5f) << "1080 / 720, matching the height";
    auto* group = world->FindObject("Canvas")->GetComponent<CanvasGroup>();
    EXPECT_FALSE(group->interactable);
    auto* image = world->FindObject("Canvas/Picture")->GetComponent<Image>();
    EXPECT_FALSE(image->raycastTarget);
    EXPECT_TRUE(image->preserveAspect);
    EXPECT_EQ(image->type, ImageType::Filled);
    EXPECT_EQ(image->fillMethod, FillMethod::Vertical);
    EXPECT_EQ(image->fillOrigin, 1);
    EXPECT_FLOAT_EQ(image->fillAmount, 0.25f);
    auto* text = world->FindObject("Canvas/Label")->GetComponent<Text>();
    EXPECT_EQ(text->text, "Hello");
    EXPECT_EQ(text->fontSize, 30);
    EXPECT_EQ(text->alignment, TextAnchor::UpperRight);
    EXPECT_FLOAT_EQ(text->lineSpacing, 1.5f);
    EXPECT_FLOAT_EQ(text->EffectiveAlpha(), 0.5f);
    EXPECT_FALSE(text->TakesPointerInput()) << "the canvas group lets the pointer through";
}

}  // namespace
