#include <gtest/gtest.h>

#include <cmath>

#include "platform/core/Log.h"
#include "platform/particles/ParticleEffect.h"
#include "platform/render/Camera.h"
#include "platform/render/ParticleBatch.h"
#include "platform/render/SortingGroup.h"
#include "platform/render/SpriteMask.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/TextureAtlas.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/RectTransform.h"
#include "platform/support/OffscreenWorld.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

using namespace Platform;

namespace {

constexpr Color Red{1, 0, 0, 1}, Green{0, 1, 0, 1}, Blue{0, 0, 1, 1}, Black{0, 0, 0, 1}, White{1, 1, 1, 1};

// A particle source of fixed dots, standing in for a particle effect.
class DotBurst : public Component, public ParticleSource {
    PLATFORM_COMPONENT(DotBurst, Component)
    std::vector<ParticleQuad> dots;
    void CollectParticles(std::vector<ParticleQuad>& out) const override {
        out.insert(out.end(), dots.begin(), dots.end());
    }
};

::testing::AssertionResult Near(Color got, Color want, float tolerance = 0.03f) {
    if (std::fabs(got.r - want.r) <= tolerance && std::fabs(got.g - want.g) <= tolerance &&
        std::fabs(got.b - want.b) <= tolerance)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "got (" << got.r << ", " << got.g << ", " << got.b << "), want ("
                                         << want.r << ", " << want.g << ", " << want.b << ")";
}

// A 200 x 100 screen and a camera of size 5: 10 pixels per world unit, the origin at pixel (100, 50).
class RendererTest : public ::testing::Test {
protected:
    void SetUp() override {
        if (auto why = world.Open(200, 100)) GTEST_SKIP() << *why;
        SceneObject& cam = world->CreateObject("Camera");
        cam.GetTransform().SetLocalPosition({0, 0, -10});
        camera = &cam.AddComponent<Camera>();
        camera->orthographicSize = 5;
        camera->backgroundColor = Black;
    }
    std::shared_ptr<Sprite> Load(const std::string& path) { return world.LoadSprite(path); }
    SpriteRenderer& Square(const std::string& name, Vec2 pos, Color color, int order = 0, Vec2 scale = {1, 1},
                           SceneObject* parent = nullptr) {
        return world.AddSquare(name, pos, color, order, scale, parent);
    }
    Canvas& MakeCanvas() {
        SceneObject& o = world->CreateObject("Canvas");
        o.UseTransform<RectTransform>();
        auto& canvas = o.AddComponent<Canvas>();
        canvas.referenceResolution = {200, 100};
        canvas.Layout();
        return canvas;
    }
    TestSupport::OffscreenWorld world;
    Camera* camera = nullptr;
};

TEST_F(RendererTest, OrthographicSizeMapsWorldUnitsToPixels) {
    camera->backgroundColor = Blue;
    Square("unit", {2, 1}, White);  // 1 x 1 unit: pixels 115..125 across, 55..65 up
    world.Frame();
    EXPECT_TRUE(Near(world.Pixel(120, 60), White));
    EXPECT_TRUE(Near(world.Pixel(116, 56), White));
    EXPECT_TRUE(Near(world.Pixel(124, 64), White));
    EXPECT_TRUE(Near(world.Pixel(113, 60), Blue));
    EXPECT_TRUE(Near(world.Pixel(127, 60), Blue));
    EXPECT_TRUE(Near(world.Pixel(120, 53), Blue));
    EXPECT_TRUE(Near(world.Pixel(120, 67), Blue));
    EXPECT_TRUE(Near(world.Pixel(5, 5), Blue)) << "the background fills the viewport";

    camera->orthographicSize = 2.5f;  // 20 pixels per unit: the square covers 130..150, 60..80
    world.Frame();
    EXPECT_TRUE(Near(world.Pixel(140, 70), White));
    EXPECT_TRUE(Near(world.Pixel(131, 61), White));
    EXPECT_TRUE(Near(world.Pixel(127, 70), Blue));
}

TEST_F(RendererTest, CamerasDrawInDepthOrderIntoTheirViewportsWithTheirBackgrounds) {
    camera->backgroundColor = Blue;
    Square("unit", {0, 0}, White);
    SceneObject& second = world->CreateObject("Inset");
    second.GetTransform().SetLocalPosition({50, 0, -10});  // looks at empty space
    auto& inset = second.AddComponent<Camera>();
    inset.rect = {0.75f, 0, 0.25f, 0.5f};  // pixels 150..200, 0..50
    inset.backgroundColor = Green;
    inset.depth = 1;
    world.Frame();
    EXPECT_TRUE(Near(world.Pixel(100, 50), White));
    EXPECT_TRUE(Near(world.Pixel(20, 80), Blue));
    EXPECT_TRUE(Near(world.Pixel(175, 25), Green)) << "the later camera draws over the first in its viewport";
    EXPECT_TRUE(Near(world.Pixel(175, 75), Blue));
    inset.depth = -1;  // now it draws first and the main camera clears over it
    world.Frame();
    EXPECT_TRUE(Near(world.Pixel(175, 25), Blue));
    EXPECT_EQ(world.Backend().GetRenderer().LastFrame().cameras, 2);
}

TEST_F(RendererTest, DrawOrderIsSortingGroupThenSortingOrderThenHierarchy) {
    Square("red", {-5, 0}, Red, 1, {3, 3});
    Square("green", {-5, 0}, Green, 0, {2, 2});  // later in the hierarchy but a lower order: under red
    Square("first", {0, 0}, Red, 0, {3, 3});
    Square("second", {0, 0}, Green, 0, {2, 2});  // same order: the later one is on top
    SceneObject& group = world->CreateObject("group");
    group.AddComponent<SortingGroup>().sortingOrder = -1;
    Square("grouped", {5, 0}, Red, 100, {2, 2}, &group);  // its group is below the blue one
    Square("plain", {5, 0}, Blue, 0, {3, 3});
    world.Frame();
    EXPECT_TRUE(Near(world.Pixel(50, 50), Red));
    EXPECT_TRUE(Near(world.Pixel(100, 50), Green));
    EXPECT_TRUE(Near(world.Pixel(150, 50), Blue));
    EXPECT_EQ(world.Backend().GetRenderer().LastFrame().drawCalls, 1) << "one picture: one batch";

    group.GetComponent<SortingGroup>()->enabled = false;  // without groups: orders alone, negative ones too
    world->FindObject("red")->GetComponent<SpriteRenderer>()->sortingOrder = -5;
    world.Frame();
    EXPECT_TRUE(Near(world.Pixel(50, 50), Green));
    EXPECT_TRUE(Near(world.Pixel(150, 50), Red));
}

TEST_F(RendererTest, AlphaBlendsAndColourTints) {
    camera->backgroundColor = Blue;
    Square("half red", {-3, 0}, {1, 0, 0, 0.5f});
    Square("tinted", {3, 0}, {0.2f, 0.6f, 1, 1});
    Square("invisible", {0, 3}, {1, 1, 1, 0});
    world.Frame();
    EXPECT_TRUE(Near(world.Pixel(70, 50), {0.5f, 0, 0.5f, 1}));
    EXPECT_TRUE(Near(world.Pixel(130, 50), {0.2f, 0.6f, 1, 1}));
    EXPECT_TRUE(Near(world.Pixel(100, 80), Blue));
}

// A fully transparent sprite adds nothing to the picture, so it costs no quad; its picture is ready all
// the same, and it shows from the first frame it fades in.
TEST_F(RendererTest, AFullyTransparentSpriteDrawsNoQuadButShowsAtOnceWhenItFadesIn) {
    SpriteRenderer& sr = Square("faded", {0, 0}, {1, 0, 0, 0});
    world.Frame();
    EXPECT_EQ(world.Backend().GetRenderer().LastFrame().quads, 0);
    EXPECT_TRUE(Near(world.Pixel(100, 50), Black));
    sr.color.a = 1;
    world.Frame();
    EXPECT_EQ(world.Backend().GetRenderer().LastFrame().quads, 1);
    EXPECT_TRUE(Near(world.Pixel(100, 50), {1, 0, 0, 1}));
}

TEST_F(RendererTest, RotationAndFlipsFollowTheTransform) {
    auto& bar = Square("bar", {0, 0}, White, 0, {6, 1});  // pixels 70..130 across, 45..55 up
    world.Frame();
    EXPECT_TRUE(Near(world.Pixel(125, 50), White));
    EXPECT_TRUE(Near(world.Pixel(100, 70), Black));
    bar.GetTransform().SetLocalRotation(90);  // now 1 across and 6 up: 95..105, 20..80
    world.Frame();
    EXPECT_TRUE(Near(world.Pixel(125, 50), Black));
    EXPECT_TRUE(Near(world.Pixel(100, 75), White));
    EXPECT_TRUE(Near(world.Pixel(100, 25), White));
    bar.GetTransform().SetLocalRotation(45);  // a diagonal from lower left to upper right
    world.Frame();
    EXPECT_TRUE(Near(world.Pixel(115, 65), White));
    EXPECT_TRUE(Near(world.Pixel(85, 35), White));
    EXPECT_TRUE(Near(world.Pixel(85, 65), Black));

    // A flipped sprite mirrors its picture about the pivot: a sprite pinned at its left edge flips left.
    bar.GetTransform().SetLocalRotation(0);
    bar.GetTransform().SetLocalScale({1, 1, 1});
    bar.sprite = Load("sprites/corner");  // 2 x 1 units of #3C8DE8, pivot at the lower-left corner
    bar.flipX = true;
    world.Frame();
    EXPECT_TRUE(Near(world.Pixel(85, 55), {0x3C / 255.f, 0x8D / 255.f, 0xE8 / 255.f, 1}));
    EXPECT_TRUE(Near(world.Pixel(115, 55), Black));
}

TEST_F(RendererTest, SpriteMasksShowRenderersOnlyInsideOrOnlyOutside) {
    SceneObject& maskObject = world->CreateObject("mask");
    maskObject.GetTransform().SetLocalScale({4, 4, 1});  // a disc of radius 2 at the centre
    maskObject.AddComponent<SpriteMask>().sprite = Load("sprites/disc");
    auto& inside = Square("inside", {-3, 0}, Red, 0, {6, 10});     // covers x -6..0
    auto& outside = Square("outside", {3, 0}, Green, 0, {6, 10});  // covers x 0..6
    inside.maskInteraction = SpriteMaskInteraction::VisibleInsideMask;
    outside.maskInteraction = SpriteMaskInteraction::VisibleOutsideMask;
    world.Frame();
    EXPECT_TRUE(Near(world.Pixel(90, 50), Red)) << "inside the disc";
    EXPECT_TRUE(Near(world.Pixel(60, 50), Black)) << "outside the disc";
    EXPECT_TRUE(Near(world.Pixel(81, 68), Black)) << "the disc's corner is cut, not its square";
    EXPECT_TRUE(Near(world.Pixel(110, 50), Black)) << "the hole";
    EXPECT_TRUE(Near(world.Pixel(140, 50), Green));
    EXPECT_TRUE(Near(world.Pixel(119, 68), Green)) << "outside the round edge";

    auto& mask = *maskObject.GetComponent<SpriteMask>();
    mask.isCustomRangeActive = true;
    mask.frontSortingOrder = 5;
    mask.backSortingOrder = 0;  // acts on orders 1..5 only: the renderers at 0 see no mask
    world.Frame();
    EXPECT_TRUE(Near(world.Pixel(90, 50), Black)) << "inside no mask: nothing";
    EXPECT_TRUE(Near(world.Pixel(110, 50), Green)) << "outside every mask: everything";
}

// The program that clips is built only once a frame needs it.
TEST_F(RendererTest, FillMaterialDrawsThatShareOfTheSprite) {
    auto& bar = Square("bar", {0, 0}, White, 0, {10, 2});  // pixels 50..150 across
    world.Frame();
    const FramePlayer& player = world.Backend().GetRenderer().Player();
    EXPECT_FALSE(player.HasClippingProgram()) << "no frame has needed it yet";
    bar.SetMaterial(std::make_shared<Material>("Fill"));
    struct Case {
        float fill;
        bool vertical;
        bool reverse;
        bool left, middleLeft, middleRight, right;
    } cases[] = {
        {0, false, false, false, false, false, false},
        {0.5f, false, false, true, true, false, false},
        {1, false, false, true, true, true, true},
        {0.5f, false, true, false, false, true, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE("fill " + std::to_string(c.fill) + (c.reverse ? " reversed" : ""));
        bar.GetMaterial().SetFloat("_Fill", c.fill);
        bar.GetMaterial().SetFloat("_FillReverse", c.reverse ? 1.f : 0.f);
        world.Frame();
        EXPECT_TRUE(player.HasClippingProgram());
        EXPECT_TRUE(Near(world.Pixel(55, 50), c.left ? White : Black));
        EXPECT_TRUE(Near(world.Pixel(95, 50), c.middleLeft ? White : Black));
        EXPECT_TRUE(Near(world.Pixel(105, 50), c.middleRight ? White : Black));
        EXPECT_TRUE(Near(world.Pixel(145, 50), c.right ? White : Black));
    }
    bar.GetMaterial().SetFloat("_FillReverse", 0);
    bar.GetMaterial().SetFloat("_FillVertical", 1);
    bar.GetMaterial().SetFloat("_Fill", 0.5f);
    world.Frame();
    EXPECT_TRUE(Near(world.Pixel(100, 45), White)) << "vertical fills from the bottom";
    EXPECT_TRUE(Near(world.Pixel(100, 55), Black));
}

TEST_F(RendererTest, UiDrawsOverTheWorldWithCanvasGroupAlpha) {
    Square("world", {0, 0}, Red, 1000, {20, 10});
    Canvas& canvas = MakeCanvas();
    SceneObject& panel = world->CreateObject("panel", &canvas.Object());
    auto& rt = panel.UseTransform<RectTransform>();
    rt.sizeDelta = {40, 40};  // centred: pixels 80..120, 30..70
    auto& image = panel.AddComponent<Image>();
    image.color = Blue;
    world.Frame();
    EXPECT_TRUE(Near(world.Pixel(100, 50), Blue));
    EXPECT_TRUE(Near(world.Pixel(75, 50), Red));

    canvas.Object().AddComponent<CanvasGroup>().alpha = 0.5f;
    world.Frame();
    EXPECT_TRUE(Near(world.Pixel(100, 50), {0.5f, 0, 0.5f, 1}));

    image.type = ImageType::Filled;
    image.fillAmount = 0.5f;
    world.Frame();
    EXPECT_TRUE(Near(world.Pixel(90, 50), {0.5f, 0, 0.5f, 1}));
    EXPECT_TRUE(Near(world.Pixel(110, 50), Red));
}

TEST_F(RendererTest, TextIsDrawnInItsRectangleWithTheGameFont) {
    world->Assets().AddRoot(std::filesystem::path(PIZZA_SOURCE_DIR) / "assets");
    camera->backgroundColor = White;
    Canvas& canvas = MakeCanvas();
    SceneObject& label = world->CreateObject("label", &canvas.Object());
    auto& rt = label.UseTransform<RectTransform>();
    rt.SetAnchors({0, 0}, {0.5f, 1});  // the left half of the screen
    rt.sizeDelta = {0, 0};
    auto& text = label.AddComponent<Text>();
    text.text = "Pizza";
    text.fontSize = 30;
    text.color = Black;
    const Texture& frame = world.Frame();
    int darkLeft = 0, darkRight = 0;
    for (int y = 0; y < frame.Height(); ++y)
        for (int x = 0; x < frame.Width(); ++x)
            if (frame.GetPixel(x, y).r < 0.5f) ++(x < 100 ? darkLeft : darkRight);
    EXPECT_GT(darkLeft, 150) << "the glyphs are drawn";
    EXPECT_EQ(darkRight, 0) << "and stay in the text's rectangle";
}

// A 300 KB title once took 1.5 GB and a bigger one aborted: a text's picture stays within the largest
// texture, what lies beyond is cut, and that is said once.
TEST_F(RendererTest, TextsBeyondTheLargestPictureAreCutAndReportedOnce) {
    world->Assets().AddRoot(std::filesystem::path(PIZZA_SOURCE_DIR) / "assets");
    camera->backgroundColor = White;
    Canvas& canvas = MakeCanvas();
    std::string tall;
    for (int i = 0; i < 30000; ++i) tall += "pizza ";
    const struct {
        const char* name;
        std::string text;
        Vec2 anchorMin, anchorMax;
    } labels[] = {{"wide", std::string(100000, 'm'), {0, 0}, {0.5f, 1}}, {"tall", tall, {0.5f, 0}, {1, 1}}};
    for (const auto& l : labels) {
        SceneObject& label = world->CreateObject(l.name, &canvas.Object());
        auto& rt = label.UseTransform<RectTransform>();
        rt.SetAnchors(l.anchorMin, l.anchorMax);
        rt.sizeDelta = {0, 0};
        auto& text = label.AddComponent<Text>();
        text.text = l.text;
        text.fontSize = 30;
        text.color = Black;
        text.alignment = TextAnchor::UpperLeft;
    }
    Log::ClearMessages();
    world.Frame();
    const Texture& frame = world.Frame();
    int darkLeft = 0, darkRight = 0;
    for (int y = 0; y < frame.Height(); ++y)
        for (int x = 0; x < frame.Width(); ++x)
            if (frame.GetPixel(x, y).r < 0.5f) ++(x < 100 ? darkLeft : darkRight);
    EXPECT_GT(darkLeft, 150) << "the start of the wide text is drawn";
    EXPECT_GT(darkRight, 150) << "the top of the tall text is drawn";
    int reports = 0;
    for (const auto& m : Log::Messages())
        if (m.find("a text is larger than the largest picture this device draws") != std::string::npos)
            ++reports;
    EXPECT_EQ(reports, 1);
}

// Any picture beyond the largest texture is drawn smaller rather than not at all, and that is said once.
TEST_F(RendererTest, PicturesBeyondTheLargestTextureAreDrawnSmaller) {
    int side = TextureAtlas::MaxSide();
    auto texture = std::make_shared<Texture>(side * 2, 4);
    texture->Fill(Red);
    auto& sr = world->CreateObject("huge").AddComponent<SpriteRenderer>();
    sr.sprite = Sprite::FromTexture(texture, {0.5f, 0.5f}, static_cast<float>(side) / 10);  // 20 x 0.04 units
    sr.GetTransform().SetLocalScale({1, 250, 1});                                           // 20 x 10 units
    Log::ClearMessages();
    world.Frame();
    EXPECT_TRUE(Near(world.Pixel(20, 50), Red));
    EXPECT_TRUE(Near(world.Pixel(180, 50), Red));
    int reports = 0;
    for (const auto& m : Log::Messages())
        if (m.find("a run-time sprite is larger than the largest picture this device draws") !=
            std::string::npos)
            ++reports;
    EXPECT_EQ(reports, 1);
}

// A big picture shown larger is drawn again at the new size; the smaller one's texture is let go at once.
TEST_F(RendererTest, ABigPictureShownLargerKeepsOnlyItsNewTexture) {
    SpriteRenderer& big = Square("big", {0, 0}, Red, 0, {30, 30});  // 300 pixels a side: a texture of its own
    world.Frame();
    const TextureAtlas& atlas = world.Backend().GetRenderer().Textures().Atlas();
    EXPECT_EQ(atlas.OwnTextureCount(), 1);
    big.GetTransform().SetLocalScale({80, 80, 1});  // drawn again at 400 pixels
    world.Frame();
    EXPECT_EQ(atlas.OwnTextureCount(), 1);
    EXPECT_TRUE(Near(world.Pixel(100, 50), Red));
    EXPECT_TRUE(Near(world.Pixel(195, 95), Red));
}

// A big opaque picture is kept in 16 bits a pixel: its flat colour and its gradient are drawn as they
// are, the dither's steps averaging out over a few pixels.
TEST_F(RendererTest, ABigOpaquePictureIsDrawnInItsOwnColours) {
    auto& sr = Square("wall", {0, 0}, White, 0, {30, 30});  // 300 pixels a side: a texture of its own
    sr.sprite = Load("sprites/wall");
    world.Frame();
    EXPECT_EQ(world.Backend().GetRenderer().Textures().Atlas().OwnTextureCount(), 1);
    auto mean = [&](int x0, int y0) {
        Color sum{0, 0, 0, 0};
        for (int y = y0; y < y0 + 4; ++y)
            for (int x = x0; x < x0 + 4; ++x) {
                Color c = world.Pixel(x, y);
                sum = {sum.r + c.r / 16, sum.g + c.g / 16, sum.b + c.b / 16, 1};
            }
        return sum;
    };
    // The top half (#7b3fa5) is above the screen's middle; the gradient below runs from #2a6b94 at the
    // picture's left edge (50 pixels left of the screen) to #f0c36e at its right edge.
    EXPECT_TRUE(Near(mean(96, 70), Color{0x7b / 255.f, 0x3f / 255.f, 0xa5 / 255.f, 1}, 0.01f));
    for (int x : {2, 98, 194}) {
        float f = (x + 2 + 50) / 300.f;
        Color want{(0x2a + f * (0xf0 - 0x2a)) / 255, (0x6b + f * (0xc3 - 0x6b)) / 255,
                   (0x94 + f * (0x6e - 0x94)) / 255, 1};
        EXPECT_TRUE(Near(mean(x, 20), want, 0.015f)) << "at x " << x;
    }
}

// A picture of a shared page shown bigger gets a texture of its own, let go once it has not been drawn
// for ten seconds; shown small again it is drawn from its old place in the shared page. However often
// that happens, the atlas keeps its pages, and each time the picture drawn is the right one.
TEST_F(RendererTest, APictureShownBigAndSmallInTurnKeepsItsPlaceInTheAtlas) {
    constexpr int UnusedFrames = 700;  // past the ten seconds at 60 frames a second
    SceneObject& o = world->CreateObject("disc");
    o.GetTransform().SetLocalPosition({5, 5, 0});  // its centre at pixel (150, 100)
    auto& sr = o.AddComponent<SpriteRenderer>();
    sr.sprite = Load("sprites/disc");
    sr.color = Red;
    const TextureAtlas& atlas = world.Backend().GetRenderer().Textures().Atlas();
    int pages = 0;
    for (int round = 0; round < 12; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        o.SetActive(true);
        o.GetTransform().SetLocalScale({20, 20, 1});  // 200 pixels across: four to an atlas page
        world.Frame();
        if (round == 0) pages = atlas.PageCount();
        EXPECT_EQ(atlas.PageCount(), pages);
        EXPECT_EQ(atlas.OwnTextureCount(), 0);
        EXPECT_TRUE(Near(world.Pixel(120, 60), Red)) << "inside the small disc";
        EXPECT_TRUE(Near(world.Pixel(60, 10), Black)) << "outside the small disc, inside its square";
        o.GetTransform().SetLocalScale({30, 30, 1});  // 300 pixels: a texture of its own
        world.Frame();
        EXPECT_EQ(atlas.OwnTextureCount(), 1);
        EXPECT_TRUE(Near(world.Pixel(60, 10), Red)) << "inside the big disc";
        EXPECT_TRUE(Near(world.Pixel(10, 1), Black)) << "outside the big disc, inside its square";
        o.SetActive(false);
        for (int i = 0; i < UnusedFrames; ++i) world->Step(1.f / 60);
        EXPECT_EQ(atlas.OwnTextureCount(), 0) << "the big picture is let go";
    }
}

// A picture too big for the last page's rest opens a new page; a smaller one after it fills the older
// page's gap instead. Each picture takes 3 pixels more a side (its border and the gap).
TEST_F(RendererTest, AtlasPicturesFillTheFirstPageWithRoom) {
    TextureAtlas atlas(128);
    std::vector<std::uint8_t> pixels(64 * 64 * 4, 255);
    AtlasRegion first = atlas.Add(pixels.data(), 61, 61);
    atlas.Add(pixels.data(), 61, 61);  // the first row is full
    atlas.Add(pixels.data(), 61, 37);
    AtlasRegion low = atlas.Add(pixels.data(), 13, 37);     // a second row, 40 high, 48 wide left
    AtlasRegion square = atlas.Add(pixels.data(), 61, 61);  // neither beside it nor below: a new page
    EXPECT_EQ(low.texture, first.texture);
    EXPECT_NE(square.texture, first.texture);
    AtlasRegion small = atlas.Add(pixels.data(), 10, 10);  // fits beside the second row
    EXPECT_EQ(small.texture, first.texture);
    EXPECT_FLOAT_EQ(small.u0, 81.f / 128);
    EXPECT_FLOAT_EQ(small.v0, 65.f / 128);
    EXPECT_EQ(atlas.PageCount(), 2);
    EXPECT_EQ(atlas.OwnTextureCount(), 0);
}

TEST_F(RendererTest, ParticlesOfASourceAreDrawnAtTheirPlaceSizeAndColour) {
    ComponentRegistry::Global().Add<DotBurst>();
    SceneObject& o = world->CreateObject("burst");
    auto& burst = o.AddComponent<DotBurst>();
    auto square = Load("sprites/square");
    burst.dots = {{{-5, 0, 0}, {2, 2}, 0, Red, square.get()},
                  {{5, 0, 0}, {2, 2}, 45, Green, square.get()},
                  {{0, 3, 0}, {1, 1}, 0, Blue, nullptr}};
    world.Frame();
    EXPECT_TRUE(Near(world.Pixel(50, 50), Red));
    EXPECT_TRUE(Near(world.Pixel(150, 63), Green)) << "turned 45 degrees, the corner reaches 1.41 units up";
    EXPECT_TRUE(Near(world.Pixel(100, 80), {0, 0, 1, 1}, 0.2f)) << "a soft dot without a sprite";
    EXPECT_TRUE(Near(world.Pixel(100, 50), Black));
}

TEST_F(RendererTest, AParticleBurstIsVisibleWhileItsParticlesLive) {
    SceneObject& o = world->CreateObject("burst");
    auto& effect = o.AddComponent<ParticleEffect>();
    effect.sprite = Load("sprites/square");
    effect.emissionRate = 0;
    effect.bursts = {{0, 40}};
    effect.duration = 0.1f;
    effect.startLifetime = 0.5f;
    effect.startSpeed = {4, 8};
    effect.spread = 360;
    effect.startSize = 0.6f;
    effect.startColor = Green;
    world.Frame();
    EXPECT_TRUE(Near(world.Pixel(100, 50), Black)) << "nothing before it plays";
    effect.Play();
    for (int i = 0; i < 6; ++i) world->Step(1.f / 60);
    const Texture& frame = world.Frame();
    int green = 0;
    for (int y = 0; y < frame.Height(); ++y)
        for (int x = 0; x < frame.Width(); ++x)
            if (Near(frame.GetPixel(x, y), Green)) ++green;
    EXPECT_GT(green, 300) << "the burst's particles are drawn";
    for (int i = 0; i < 40; ++i) world->Step(1.f / 60);
    world.Frame();
    EXPECT_FALSE(effect.IsPlaying());
    EXPECT_TRUE(Near(world.Pixel(100, 50), Black)) << "and gone when they have lived";
}

TEST_F(RendererTest, RunTimeTexturesAreDrawnAndFollowTheirChanges) {
    auto texture = std::make_shared<Texture>(8, 8);
    texture->Fill(Red);
    auto& sr = Square("painted", {0, 0}, White);
    sr.sprite = Sprite::FromTexture(texture, {0.5f, 0.5f}, 4);  // 2 x 2 units
    world.Frame();
    EXPECT_TRUE(Near(world.Pixel(100, 50), Red));
    EXPECT_TRUE(Near(world.Pixel(108, 58), Red));
    texture->Fill(Green);
    texture->MarkChanged();
    world.Frame();
    EXPECT_TRUE(Near(world.Pixel(100, 50), Green));
}

}  // namespace

namespace {

// A window taller than wide shows the game in a 4:3 box across its middle: at 100 x 200 pixels the
// screen is 100 x 75, 62 pixels above the window's bottom, and the bands show the camera's background.
TEST(LetterboxRender, APortraitWindowDrawsTheGameInItsBoxAndTheBackdropColourAround) {
    TestSupport::OffscreenWorld world;
    if (auto why = world.Open(100, 200)) GTEST_SKIP() << *why;
    ASSERT_EQ(world->ScreenHeight(), 75);
    SceneObject& cam = world->CreateObject("Camera");
    cam.GetTransform().SetLocalPosition({0, 0, -10});
    auto& camera = cam.AddComponent<Camera>();
    camera.orthographicSize = 5;  // 7.5 pixels per unit
    camera.backgroundColor = Blue;
    SceneObject& square = world->CreateObject("square");
    auto& sr = square.AddComponent<SpriteRenderer>();
    std::string error;
    sr.sprite = Sprite::LoadAsset(world->Assets(), "sprites/square", error);
    sr.color = White;  // 1 unit: pixels 46..54 across, 62 + 33..42 up
    SceneObject& canvas = world->CreateObject("Canvas");
    canvas.UseTransform<RectTransform>();
    canvas.AddComponent<Canvas>().scaleMode = CanvasScaleMode::ConstantPixelSize;
    canvas.GetComponent<Canvas>()->Layout();
    SceneObject& corner = world->CreateObject("corner", &canvas);
    auto& rt = corner.UseTransform<RectTransform>();
    rt.SetAnchors({0, 0}, {0, 0});
    rt.pivot = {0, 0};
    rt.sizeDelta = {10, 10};  // the screen's bottom-left corner
    corner.AddComponent<Image>().color = Green;
    world.Frame();
    EXPECT_TRUE(Near(world.Pixel(50, 100), White)) << "the world in the middle of the window";
    EXPECT_TRUE(Near(world.Pixel(50, 70), Blue)) << "the camera's view inside the box";
    EXPECT_TRUE(Near(world.Pixel(5, 67), Green)) << "the canvas laid over the box, not the window";
    EXPECT_TRUE(Near(world.Pixel(5, 57), Blue)) << "the band below";
    EXPECT_TRUE(Near(world.Pixel(5, 5), Blue)) << "the window's own corner is band";
    EXPECT_TRUE(Near(world.Pixel(50, 190), Blue)) << "the band above";
}

}  // namespace
