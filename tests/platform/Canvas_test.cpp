/*
 * Checks how a canvas sizes its tree to the screen and how images and canvas groups below it
 * behave. The root canvas works out one scale factor from the screen size and covers the screen
 * with its rectangle; its children keep their sizes in reference units and are multiplied by that
 * factor. Groups are looked up through the parents of an object, where their alphas multiply and
 * their input switches apply. Rectangles are compared in world space, which for the root means
 * screen pixels.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "platform/scene/RectTransform.h"
#include "platform/support/TestWorld.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"

using namespace Platform;

namespace {

class CanvasTest : public ::testing::Test {
protected:
    // The transform is exchanged for a RectTransform before the canvas is added. Layout is called
    // by hand because no frame has run yet, so callers get a canvas that already has its size.
    Canvas& MakeCanvas(float match = 0.5f) {
        SceneObject& o = world->CreateObject("Canvas");
        o.UseTransform<RectTransform>();
        auto& canvas = o.AddComponent<Canvas>();
        canvas.matchWidthOrHeight = match;
        canvas.Layout();
        return canvas;
    }
    TestSupport::TestWorld world{{"tests/platform/fixtures"}};
};

TEST_F(CanvasTest, ScalesFromTheReferenceResolutionBlendingWidthAndHeight) {
    struct Case {
        int width, height;
        float match;
        float scale;
    } cases[] = {
        {1920, 1080, 0.5f, 1}, {3840, 2160, 0.5f, 2},    {960, 540, 0, 0.5f},
        {1920, 540, 0, 1},     {1920, 540, 1, 0.5f},     {1920, 540, 0.5f, std::sqrt(0.5f)},
        {2400, 1080, 1, 1},    {1080, 1920, 0, 0.5625f},
    };
    Canvas& canvas = MakeCanvas();
    auto* rt = dynamic_cast<RectTransform*>(&canvas.GetTransform());
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height) + " match " +
                     std::to_string(c.match));
        // Set before the screen, since it is the screen change that brings the new layout.
        canvas.matchWidthOrHeight = c.match;
        world->SetScreen(c.width, c.height, 160);  // the canvas lays itself out again
        EXPECT_NEAR(canvas.ScaleFactor(), c.scale, 1e-4f);
        Rect r = rt->WorldRect();
        EXPECT_NEAR(r.x, 0, 1e-2f);
        EXPECT_NEAR(r.y, 0, 1e-2f);
        EXPECT_NEAR(r.width, c.width, 1e-2f) << "the root covers the screen in pixels";
        EXPECT_NEAR(r.height, c.height, 1e-2f);
    }
}

TEST_F(CanvasTest, ChildrenAnchorToTheScreenInScaledUnits) {
    Canvas& canvas = MakeCanvas();
    SceneObject& corner = world->CreateObject("corner", &canvas.Object());
    auto& rt = corner.UseTransform<RectTransform>();
    rt.SetAnchors({1, 1}, {1, 1});
    rt.anchoredPosition = {-50, -50};
    rt.sizeDelta = {100, 100};
    auto& image = corner.AddComponent<Image>();
    world->SetScreen(3840, 2160, 320);
    Rect r = rt.WorldRect();
    // The screen is twice the reference size, so the offset of 50 units becomes 100 pixels and the
    // size of 100 units becomes 200.
    EXPECT_NEAR(r.Center().x, 3840 - 100, 1e-2f);
    EXPECT_NEAR(r.Center().y, 2160 - 100, 1e-2f);
    EXPECT_NEAR(r.width, 200, 1e-2f);
    EXPECT_TRUE(image.TakesPointerInput());
    EXPECT_EQ(image.GetCanvas(), &canvas);

    SceneObject& nested = world->CreateObject("nested", &corner);
    nested.UseTransform<RectTransform>().sizeDelta = {10, 10};
    auto& inner = nested.AddComponent<Canvas>();
    EXPECT_FALSE(inner.IsRootCanvas());
    // The 10 units only take on the root's scale of 2. Laid out as a root, the nested canvas would
    // cover the screen instead.
    EXPECT_NEAR(dynamic_cast<RectTransform&>(nested.GetTransform()).WorldRect().width, 20, 1e-2f)
        << "a nested canvas keeps its own layout";
}

TEST_F(CanvasTest, CanvasGroupsMultiplyAlphaAndGateInput) {
    Canvas& canvas = MakeCanvas();
    auto& outerGroup = canvas.Object().AddComponent<CanvasGroup>();
    outerGroup.alpha = 0.5f;
    SceneObject& panel = world->CreateObject("panel", &canvas.Object());
    panel.UseTransform<RectTransform>();
    auto& panelGroup = panel.AddComponent<CanvasGroup>();
    panelGroup.alpha = 0.4f;
    SceneObject& button = world->CreateObject("button", &panel);
    button.UseTransform<RectTransform>();
    auto& image = button.AddComponent<Image>();
    image.color.a = 0.5f;

    // The groups give 0.5 * 0.4 = 0.2, and the image's own 0.5 brings the result to 0.1.
    EXPECT_NEAR(CanvasGroup::EffectiveAlpha(button), 0.2f, 1e-5f);
    EXPECT_NEAR(image.EffectiveAlpha(), 0.1f, 1e-5f);
    panelGroup.ignoreParentGroups = true;
    EXPECT_NEAR(CanvasGroup::EffectiveAlpha(button), 0.4f, 1e-5f);
    panelGroup.enabled = false;
    // With the group disabled its ignoreParentGroups is dropped as well, so the outer 0.5 counts
    // again.
    EXPECT_NEAR(CanvasGroup::EffectiveAlpha(button), 0.5f, 1e-5f) << "a disabled group counts for nothing";
    panelGroup.enabled = true;
    panelGroup.ignoreParentGroups = false;

    EXPECT_TRUE(CanvasGroup::IsInteractable(button));
    outerGroup.interactable = false;
    EXPECT_FALSE(CanvasGroup::IsInteractable(button));
    // Not being interactable does not let the pointer through: the image still takes the input,
    // until blocksRaycasts is off.
    EXPECT_TRUE(image.TakesPointerInput());
    outerGroup.blocksRaycasts = false;
    EXPECT_FALSE(image.TakesPointerInput());
}

TEST_F(CanvasTest, ImageNativeSizeAndPreservedAspect) {
    Canvas& canvas = MakeCanvas();
    SceneObject& o = world->CreateObject("picture", &canvas.Object());
    auto& rt = o.UseTransform<RectTransform>();
    auto& image = o.AddComponent<Image>();
    std::string error;
    image.sprite = Sprite::LoadAsset(world->Assets(), "sprites/pinned", error);  // 200 x 50 at 50 px per unit
    ASSERT_TRUE(image.sprite) << error;
    // 200 x 50 pixels at 50 per unit are 4 x 1 units, which count as 100 canvas units each.
    EXPECT_EQ(image.NativeSize(), (Vec2{400, 100}));
    image.SetNativeSize();
    EXPECT_EQ(rt.Size(), (Vec2{400, 100}));
    rt.sizeDelta = {200, 200};
    image.preserveAspect = true;
    // The 4:1 picture fills the width of 200 and gets 50 in height, centred in the square from -25
    // to 25.
    EXPECT_EQ(image.DrawRect(), (Rect{-100, -25, 200, 50}));
    image.preserveAspect = false;
    EXPECT_EQ(image.DrawRect(), (Rect{-100, -100, 200, 200}));
}

}  // namespace
