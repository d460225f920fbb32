/*
 * Loads fixture scenes at several screen shapes and checks where the fitting components leave a
 * sprite backdrop, a corner picture and some UI elements. FitScene sets the screen, loads the
 * scene and runs one frame, so each test reads results that are already in place. The expected
 * numbers are recomputed from the live camera or canvas, not stored per shape. The last two tests
 * take input that can't be measured, where an object has to keep its placed transform and be named
 * in one log message.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "platform/core/Log.h"
#include "platform/render/Camera.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/RectTransform.h"
#include "platform/ui/Canvas.h"
#include "services/KivAspectScaler.h"
#include "services/KivFitToParent.h"
#include "services/KivSRAnchorToCamera.h"
#include "services/KivSRFitToCamera.h"
#include "services/support/ServicesWorld.h"

namespace {

using Platform::Vec2;
using Platform::Vec3;

struct FitScene {
    FitScene(const char* scene, int width, int height) {
        // The size has to be set before the load: the fits measure the screen before their first
        // frame, so a later change would leave them fitted to another shape.
        app.world->SetScreen(width, height, 160);
        EXPECT_TRUE(app.world->LoadSceneNow(scene)) << app.world->LastLoadError();
        app.world.Frames(1);  // the fits run before their first frame
    }
    // The path must name an object of the loaded scene, as the result is dereferenced at once.
    Platform::SceneObject& Get(const char* path) { return *app.world->FindObject(path); }
    Vec3 Scale(const char* path) { return Get(path).GetTransform().LocalScale(); }
    Vec3 Position(const char* path) { return Get(path).GetTransform().Position(); }
    Platform::Camera& Camera() { return *Get("/Camera").GetComponent<Platform::Camera>(); }
    // How many messages on the error log name the object.
    static int MessagesAbout(const std::string& path) {
        // The quotes are part of the search, so that "/Canvas" doesn't also count messages about
        // "/Canvas/Strip".
        const auto& all = Platform::Log::Messages();
        return static_cast<int>(std::count_if(all.begin(), all.end(), [&](const std::string& m) {
            return m.find("\"" + path + "\"") != std::string::npos;
        }));
    }

    ServicesTest::ServicesWorld app;
};

struct Shape {
    const char* name;
    int width, height;
};
// One shape narrower than the backdrop's 16:9, one equal to it and one wider, so that height and
// width each get to decide the scale.
constexpr Shape Shapes[] = {{"4:3 tablet", 1024, 768}, {"16:9", 1920, 1080}, {"wide phone", 2340, 1080}};

TEST(LayoutFitting, TheBackdropCoversTheWholeViewAtEveryShapeAndNoMore) {
    for (const Shape& shape : Shapes) {
        SCOPED_TRACE(shape.name);
        FitScene scene("Fits", shape.width, shape.height);
        Vec2 view = scene.Camera().ViewSize();
        // 32 x 18 units of picture against a view 18 high and 24, 32 or 39 wide.
        float want = std::max(view.x / 32, view.y / 18);
        // At 4:3 this is max(24 / 32, 18 / 18) = 1, at 16:9 both ratios are 1, and on the wide
        // phone it is max(39 / 32, 1) = 1.21875.
        EXPECT_NEAR(scene.Scale("/Backdrop").x, want, 1e-4f);
        EXPECT_NEAR(scene.Scale("/Backdrop").y, want, 1e-4f);
        EXPECT_EQ(scene.Scale("/Backdrop").z, 1) << "depth scale kept";
        // Checked again in world space, from the drawn bounds, so a backdrop of the right scale in
        // the wrong place fails too.
        Platform::Bounds box = scene.Get("/Backdrop").GetComponent<Platform::SpriteRenderer>()->Bounds();
        Platform::Rect seen = scene.Camera().WorldViewRect();
        EXPECT_LE(box.Min().x, seen.x + 1e-3f);
        EXPECT_GE(box.Max().x, seen.x + seen.width - 1e-3f);
        EXPECT_LE(box.Min().y, seen.y + 1e-3f);
        EXPECT_GE(box.Max().y, seen.y + seen.height - 1e-3f);
        // Touching at least one pair of edges: it is no larger than it needs to be.
        EXPECT_TRUE(std::abs(box.Size().x - seen.width) < 1e-3f ||
                    std::abs(box.Size().y - seen.height) < 1e-3f);
    }
}

TEST(LayoutFitting, ACornerPictureSitsJustInsideTheTopLeftCornerAtEveryShape) {
    for (const Shape& shape : Shapes) {
        SCOPED_TRACE(shape.name);
        FitScene scene("Fits", shape.width, shape.height);
        Vec2 half = scene.Camera().ViewSize() * 0.5f;
        // Half of the badge's 3.8 units right of the left edge and below the top edge; depth kept.
        Vec3 at = scene.Position("/Corner");
        // On the 4:3 tablet the half view is 12 x 9, which puts the centre at (-10.1, 7.1). No
        // camera position is added, so the fixture's camera must look at the origin.
        EXPECT_NEAR(at.x, -half.x + 1.9f, 1e-3f);
        EXPECT_NEAR(at.y, half.y - 1.9f, 1e-3f);
        EXPECT_EQ(at.z, 2);
    }
}

TEST(LayoutFitting, UiElementsScaleWithTheScreensWidthAndFitTheirParents) {
    for (const Shape& shape : Shapes) {
        SCOPED_TRACE(shape.name);
        FitScene scene("Fits", shape.width, shape.height);
        auto& canvas = *scene.Get("/Canvas").GetComponent<Platform::Canvas>();
        // The canvas's width in its own units: screen pixels divided by the pixels per unit. Both
        // axes of the strip follow this width, so its proportions are kept.
        float canvasWidth = static_cast<float>(shape.width) / canvas.ScaleFactor();
        EXPECT_NEAR(scene.Scale("/Canvas/Strip").x, canvasWidth / 1136, 1e-4f);
        EXPECT_NEAR(scene.Scale("/Canvas/Strip").y, canvasWidth / 1136, 1e-4f);
        // min((210 - 10) / 100, (210 - 10) / 50) and min((1000 - 10) / 100, (55 - 10) / 50).
        EXPECT_NEAR(scene.Scale("/Canvas/Square/Card").x, 2, 1e-5f);
        EXPECT_NEAR(scene.Scale("/Canvas/Letterbox/Card").x, 0.9f, 1e-5f);
        EXPECT_NEAR(scene.Scale("/Canvas/Letterbox/Card").y, 0.9f, 1e-5f);
    }
}

TEST(LayoutFitting, WhatCannotBeMeasuredIsLeftAsPlacedAndSaidOnceEach) {
    FitScene scene("FitsUnmeasurable", 1920, 1080);
    // Asked again, as a scene may: still one message each.
    scene.Get("/Backdrop").GetComponent<Kiv::KivSRFitToCamera>()->Fit();
    scene.Get("/Corner").GetComponent<Kiv::KivSRAnchorToCamera>()->Align();
    scene.Get("/Canvas/Strip").GetComponent<Kiv::KivAspectScaler>()->Fit();
    scene.Get("/Canvas/Square/Card").GetComponent<Kiv::KivFitToParent>()->Fit();
    scene.Get("/Canvas/Tiny/Card").GetComponent<Kiv::KivFitToParent>()->Fit();
    // Scales are compared exactly, since an untouched transform has no rounding. The corner is
    // checked apart because its fit moves it and doesn't scale it.
    for (const char* path : {"/Backdrop", "/Canvas/Strip", "/Canvas/Square/Card", "/Canvas/Tiny/Card"}) {
        SCOPED_TRACE(path);
        EXPECT_EQ(scene.Scale(path), Vec3(1, 1, 1));
        EXPECT_EQ(FitScene::MessagesAbout(path), 1);
    }
    EXPECT_EQ(scene.Position("/Corner"), Vec3(3, 3, 0));
    EXPECT_EQ(FitScene::MessagesAbout("/Corner"), 1);
}

TEST(LayoutFitting, AScreenOfNoWidthLeavesEveryScreenFitUndoneAndSaysSo) {
    // A window minimised at start: 0 pixels wide.
    FitScene scene("Fits", 0, 720);
    EXPECT_EQ(scene.Scale("/Backdrop"), Vec3(1, 1, 1));
    EXPECT_EQ(scene.Position("/Corner"), Vec3(3, 3, 2));
    // Put through the width formula, 0 pixels would give a scale of 0, or NaN if the canvas's
    // scale factor were 0 as well.
    EXPECT_EQ(scene.Scale("/Canvas/Strip"), Vec3(1, 1, 1));
    for (const char* path : {"/Backdrop", "/Corner", "/Canvas/Strip"})
        EXPECT_EQ(FitScene::MessagesAbout(path), 1) << path;
    // Nothing is infinite or negative anywhere.
    for (const char* path : {"/Backdrop", "/Corner", "/Canvas/Strip", "/Canvas/Square/Card"}) {
        Vec3 s = scene.Scale(path), p = scene.Position(path);
        for (float v : {s.x, s.y, p.x, p.y}) EXPECT_TRUE(std::isfinite(v)) << path;
        // Zero is finite too, but would make the object vanish, hence the separate check.
        EXPECT_GT(s.x, 0) << path;
    }
}

}  // namespace
