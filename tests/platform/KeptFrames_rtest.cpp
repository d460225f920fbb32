/*
 * Draws a small scene offscreen with retained frames switched on, changes one thing and compares
 * the picture with a full redraw. SetUp builds the scene and keeps pointers to its parts, Settle
 * brings the picture to rest, a test or a Change alters a part, and DrawsAsWhole draws and
 * compares. The drawnPixels figure of the last frame tells how much work was done: 0 for an equal
 * frame, the full area after Invalidate or a new size. The renderer remembers the last picture
 * between calls, so each extra Draw in a test moves the point that the next one is compared with.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>

#include "platform/render/Camera.h"
#include "platform/render/ParticleBatch.h"
#include "platform/render/SpriteMask.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/RectTransform.h"
#include "platform/support/OffscreenWorld.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

using namespace Platform;

namespace {

constexpr int Width = 200, Height = 100;
constexpr Color Red{1, 0, 0, 1}, Green{0, 1, 0, 1}, Blue{0, 0, 1, 1};

// A particle source whose quads the test sets by hand, so a change can move or remove exactly one
// of them.
class Dots : public Component, public ParticleSource {
    PLATFORM_COMPONENT(Dots, Component)
    std::vector<ParticleQuad> dots;
    void CollectParticles(std::vector<ParticleQuad>& out) const override {
        // Appends without clearing, so quads that are already in out stay there.
        out.insert(out.end(), dots.begin(), dots.end());
    }
};

// A small scene of every kind of drawn thing (overlapping sprites, a mask with a sprite inside it,
// particles, a canvas with an image and a text, a run-time texture) drawn with kept frames: after any
// change the frame drawn over the last one must equal the same frame drawn whole.
class KeptFramesTest : public ::testing::Test {
public:
    void SetUp() override {
        // Where no offscreen world can be opened the test is skipped rather than failed. The
        // pointers below are then still null, but the test body does not run.
        if (auto why = world.Open(Width, Height)) GTEST_SKIP() << *why;
        world->Assets().AddRoot(std::filesystem::path(PIZZA_SOURCE_DIR) / "assets");
        ComponentRegistry::Global().Add<Dots>();
        renderer().SetRetainedFrames(true);
        SceneObject& cam = world->CreateObject("Camera");
        cam.GetTransform().SetLocalPosition({0, 0, -10});
        camera = &cam.AddComponent<Camera>();
        camera->orthographicSize = 5;
        camera->backgroundColor = {0.2f, 0.2f, 0.3f, 1};
        back = &Square("back", {-3, 0}, Red, 0, {4, 4});
        front = &Square("front", {-1, 1}, Green, 1, {3, 3});
        SceneObject& maskObject = world->CreateObject("mask");
        maskObject.GetTransform().SetLocalPosition({5, 0, 0});
        maskObject.GetTransform().SetLocalScale({3, 3, 1});
        mask = &maskObject.AddComponent<SpriteMask>();
        mask->sprite = Load("sprites/disc");
        // Shares its centre (5, 0) with the mask, so moving the mask, switching it off or asking
        // for its outside changes which of these pixels show.
        masked = &Square("masked", {5, 0}, Blue, 2, {4, 6});
        masked->maskInteraction = SpriteMaskInteraction::VisibleInsideMask;
        dots = &world->CreateObject("dots").AddComponent<Dots>();
        dots->dots = {{{2, -3, 0}, {1, 1}, 0, Green, nullptr}, {{-6, 3, 0}, {1.5f, 1.5f}, 30, Blue, nullptr}};
        // The fixture keeps its own hold on this texture, so a change can repaint the pixels that
        // the sprite already shows.
        painted = std::make_shared<Texture>(4, 4);
        painted->Fill(Red);
        Square("painted", {-7, -3}, {1, 1, 1, 1}).sprite = Sprite::FromTexture(painted, {0.5f, 0.5f}, 4);

        SceneObject& canvasObject = world->CreateObject("Canvas");
        canvasObject.UseTransform<RectTransform>();
        auto& canvas = canvasObject.AddComponent<Canvas>();
        canvas.referenceResolution = {Width, Height};
        canvas.Layout();
        group = &canvasObject.AddComponent<CanvasGroup>();
        SceneObject& panel = world->CreateObject("panel", &canvasObject);
        auto& rt = panel.UseTransform<RectTransform>();
        rt.anchoredPosition = {40, -30};
        rt.sizeDelta = {40, 20};
        image = &panel.AddComponent<Image>();
        // With an alpha of 0.8 the scene behind shows through, so blending the panel a second time
        // over its own old pixels would give another colour and fail the comparison.
        image->color = {1, 1, 0, 0.8f};
        SceneObject& label = world->CreateObject("label", &canvasObject);
        auto& lrt = label.UseTransform<RectTransform>();
        lrt.anchoredPosition = {-40, 30};
        lrt.sizeDelta = {100, 30};
        text = &label.AddComponent<Text>();
        text->text = "Pizza";
        text->fontSize = 20;
        text->color = {1, 1, 1, 1};
    }

    Renderer& renderer() { return world.Backend().GetRenderer(); }
    // The first frames: drawn whole, then once more (a sprite shown at several sizes is drawn at its
    // largest once all of them are seen, and the smaller ones change to that picture).
    void Settle() {
        Draw();
        Draw();
    }
    // Passes on what Render returns: true when something was drawn, false when the frame equals
    // the kept one.
    bool Draw(int width = Width, int height = Height) { return renderer().Render(*world, width, height); }
    std::shared_ptr<Sprite> Load(const std::string& path) { return world.LoadSprite(path); }
    SpriteRenderer& Square(const std::string& name, Vec2 pos, Color color, int order = 0,
                           Vec2 scale = {1, 1}) {
        return world.AddSquare(name, pos, color, order, scale);
    }
    // Draws the changed frame over the last one and then whole, and compares the two pictures.
    ::testing::AssertionResult DrawsAsWhole(int width = Width, int height = Height) {
        // Nothing drawn means that the change was not noticed, so there is no point in comparing
        // pictures.
        if (!Draw(width, height)) return ::testing::AssertionFailure() << "nothing was drawn";
        // The count and the pixels are both taken before the second Draw, which replaces them.
        long long drawn = renderer().LastFrame().drawnPixels;
        auto kept = Renderer::ReadPixels(width, height);
        // Without this the second Draw would find an equal frame and draw nothing, and the kept
        // picture would be compared with itself.
        renderer().Invalidate();
        Draw(width, height);
        auto whole = Renderer::ReadPixels(width, height);
        if (drawn <= 0) return ::testing::AssertionFailure() << "no pixel was drawn again";
        // Colours are compared exactly, with no tolerance, so drawing part of a frame must give
        // the very same values as drawing all of it.
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x)
                if (!(kept->GetPixel(x, y) == whole->GetPixel(x, y)))
                    return ::testing::AssertionFailure() << "pixel (" << x << ", " << y << ") is stale ("
                                                         << drawn << " pixels drawn again)";
        return ::testing::AssertionSuccess() << drawn << " pixels drawn again";
    }

    // Owns the objects behind the raw pointers below, which are valid only as long as it lives.
    TestSupport::OffscreenWorld world;
    Camera* camera = nullptr;
    SpriteRenderer* back = nullptr;
    SpriteRenderer* front = nullptr;
    SpriteMask* mask = nullptr;
    SpriteRenderer* masked = nullptr;
    Dots* dots = nullptr;
    std::shared_ptr<Texture> painted;
    CanvasGroup* group = nullptr;
    Image* image = nullptr;
    Text* text = nullptr;
};

TEST_F(KeptFramesTest, AFrameEqualToTheLastDrawsNothing) {
    ASSERT_TRUE(Draw()) << "the first frame is drawn";
    EXPECT_EQ(renderer().LastFrame().drawnPixels, Width * Height) << "whole";
    // The result is not checked, since this second frame may still change pictures to another
    // size; from the third on nothing may be drawn.
    Draw();
    for (int i = 0; i < 3; ++i) {
        EXPECT_FALSE(Draw());
        EXPECT_EQ(renderer().LastFrame().drawnPixels, 0);
    }
    renderer().Invalidate();
    EXPECT_TRUE(Draw()) << "a framebuffer that lost its picture is drawn again";
    EXPECT_EQ(renderer().LastFrame().drawnPixels, Width * Height);
}

TEST_F(KeptFramesTest, AChangeDrawsOnlyAroundWhatChanged) {
    Settle();
    // The first turn is compared pixel by pixel, the second only measured: DrawsAsWhole ends with
    // a full redraw, so its own count could not show how small the changed part was.
    front->GetTransform().SetLocalRotation(10);
    ASSERT_TRUE(DrawsAsWhole());
    Draw();  // the frame drawn whole is kept: nothing changed since
    front->GetTransform().SetLocalRotation(12);
    ASSERT_TRUE(Draw());
    // A quarter of the frame is 200 * 100 / 4 = 5000 pixels.
    EXPECT_LT(renderer().LastFrame().drawnPixels, Width * Height / 4) << "a sprite of 3 x 3 units turns";
}

// One change to what is drawn.
struct Change {
    // Also becomes the name of the test case, so it must be unique and hold only letters, digits
    // and underscores.
    const char* what;
    std::function<void(KeptFramesTest&)> apply;
};

// GoogleTest finds this function by its argument type and prints the name instead of the bytes of
// the struct.
void PrintTo(const Change& change, std::ostream* out) {
    *out << change.what;
}

// Each Change gets a fixture and scene of its own, so changes do not add up from one case to the
// next.
class KeptFrameChange : public KeptFramesTest, public ::testing::WithParamInterface<Change> {};

// Every kind of change to what is drawn is seen, and the picture after it is exactly the whole frame's.
TEST_P(KeptFrameChange, IsDrawnAndLeavesNoStalePixel) {
    Settle();
    // Proves that the scene is at rest, so whatever is drawn next comes from the change alone.
    ASSERT_FALSE(Draw()) << "nothing changed yet";
    GetParam().apply(*this);
    EXPECT_TRUE(DrawsAsWhole());
}

// The changes are generic lambdas, called with the fixture after Settle. Where a change needs a
// preparation that alters the picture itself, it calls Draw in between, so that only the last step
// is left to be noticed.
INSTANTIATE_TEST_SUITE_P(
    KeptFrames, KeptFrameChange,
    ::testing::
        Values(
            Change{"Position",
                   [](auto& t) {
                       t.front->GetTransform().SetLocalPosition({-0.8f, 1, 0});
                   }},
            Change{"Rotation", [](auto& t) { t.back->GetTransform().SetLocalRotation(3); }},
            Change{"Scale",
                   [](auto& t) {
                       t.back->GetTransform().SetLocalScale({4.2f, 4, 1});
                   }},
            Change{"TinyMove",
                   [](auto& t) {
                       // A move of a ten-thousandth of a unit is far less than a pixel, but it
                       // must still count as a change and have its surroundings drawn again.
                       t.front->GetTransform().SetLocalPosition({-1.0001f, 1, 0});
                   }},
            Change{"Sprite", [](auto& t) { t.front->sprite = t.Load("sprites/disc"); }},
            Change{"Colour", [](auto& t) { t.front->color = Blue; }},
            Change{"Alpha", [](auto& t) { t.front->color.a = 0.99f; }},
            Change{"Flip",
                   [](auto& t) {
                       t.back->sprite = t.Load("sprites/corner");
                       // Takes the new sprite into the kept frame first, so that the flip is the
                       // only difference left.
                       t.Draw();
                       t.back->flipX = true;
                   }},
            Change{"SortingOrder", [](auto& t) { t.back->sortingOrder = 5; }},
            Change{"HierarchyOrder",
                   [](auto& t) {
                       // Gives back the same sorting order as front, which leaves the order among
                       // siblings to decide. That frame is drawn before the siblings change
                       // places, so their new order alone has to be noticed.
                       t.back->sortingOrder = 1;
                       t.Draw();
                       t.back->Object().SetSiblingIndex(t.front->Object().SiblingIndex());
                   }},
            Change{"ObjectDeactivated", [](auto& t) { t.front->Object().SetActive(false); }},
            Change{"RendererDisabled", [](auto& t) { t.back->enabled = false; }},
            Change{"MaskMoved",
                   [](auto& t) {
                       t.mask->GetTransform().SetLocalPosition({5.5f, 0, 0});
                   }},
            Change{"MaskOff", [](auto& t) { t.mask->enabled = false; }},
            Change{"OutsideTheMask",
                   [](auto& t) { t.masked->maskInteraction = SpriteMaskInteraction::VisibleOutsideMask; }},
            Change{"ParticleMoved", [](auto& t) { t.dots->dots[0].position.x += 0.05f; }},
            Change{"ParticleGone", [](auto& t) { t.dots->dots.pop_back(); }},
            Change{"RunTimeTexturePainted",
                   [](auto& t) {
                       t.painted->Fill(Green);
                       // The sprite and its texture object stay the same and only the pixels
                       // inside differ, so the texture has to announce that it was repainted.
                       t.painted->MarkChanged();
                   }},
            Change{"Text", [](auto& t) { t.text->text = "Pizzas"; }},
            Change{"TextColour", [](auto& t) { t.text->color = Red; }},
            Change{"ImageFill",
                   [](auto& t) {
                       // Two fields are set with no Draw in between, so they are seen as one
                       // change.
                       t.image->type = ImageType::Filled;
                       t.image->fillAmount = 0.4f;
                   }},
            Change{"CanvasGroupAlpha", [](auto& t) { t.group->alpha = 0.5f; }},
            Change{"CameraMoved",
                   [](auto& t) {
                       t.camera->GetTransform().SetLocalPosition({0.1f, 0, -10});
                   }},
            Change{"CameraSize", [](auto& t) { t.camera->orthographicSize = 5.5f; }},
            Change{
                "CameraBackground",
                [](auto& t) {
                    // Only the green part differs, 0.3 instead of 0.2. No sprite changes, so the
                    // clear colour itself must be part of what is compared.
                    t.camera->backgroundColor = {0.2f, 0.3f, 0.3f, 1};
                }},
            Change{"CameraOff", [](auto& t) { t.camera->enabled = false; }}),
    [](const ::testing::TestParamInfo<Change>& info) { return std::string(info.param.what); });

TEST_F(KeptFramesTest, AnotherWindowSizeIsDrawnWhole) {
    Settle();
    // Only the size passed to Render changes here; the world still has its old window.
    ASSERT_TRUE(Draw(160, 90));
    EXPECT_EQ(renderer().LastFrame().drawnPixels, 160 * 90);
    // The new size is now the kept one, so the same frame again draws nothing.
    EXPECT_FALSE(Draw(160, 90));
    // Now the world's window changes along with the size that is drawn, at the same dpi.
    world->SetWindow(180, 90, world->Dpi());
    EXPECT_TRUE(DrawsAsWhole(180, 90)) << "the runtime's screen follows the window";
}

}  // namespace
