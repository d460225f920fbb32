#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "platform/app/SdlBackend.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/resources/Sprite.h"
#include "platform/resources/Texture.h"
#include "platform/support/TestWorld.h"

namespace TestSupport {

// A test world drawn for real into an offscreen surface. Without any EGL display on the machine the
// test is skipped (say so with GTEST_SKIP in SetUp: `if (auto why = world.Open(w, h)) GTEST_SKIP() <<
// *why;`).
class OffscreenWorld {
public:
    explicit OffscreenWorld(std::vector<std::string> fixtureFolders = {"tests/platform/fixtures"},
                            bool gameAssets = false)
        : world_(std::move(fixtureFolders), gameAssets) {}

    // An empty optional when the surface is open; otherwise why it cannot be (a failure other than a
    // missing display fails the test).
    // With patient pictures frames do not wait for pictures, as in a window.
    std::optional<std::string> Open(int width, int height, bool patientPictures = false) {
        Platform::SdlBackendOptions options;
        options.offscreen = true;
        options.patientPictures = patientPictures;
        options.width = width;
        options.height = height;
        std::string error;
        backend_ = Platform::SdlBackend::Install(*world_, options, error);
        if (backend_) return std::nullopt;
        bool noDisplay = error.rfind("no video", 0) == 0 || error.rfind("no window", 0) == 0 ||
                         error.rfind("no OpenGL ES 2 context", 0) == 0;
        if (!noDisplay) ADD_FAILURE() << error;
        return "no EGL display for offscreen drawing: " + error;
    }

    Platform::Runtime& operator*() { return *world_; }
    Platform::Runtime* operator->() { return &*world_; }
    Platform::SdlBackend& Backend() { return *backend_; }

    // Steps one frame and answers the picture drawn.
    const Platform::Texture& Frame() {
        backend_->CaptureNextFrame();
        world_->Step(1.f / 60);
        return *backend_->CapturedFrame();
    }
    // The colour at a screen point counted from the bottom-left corner, as screen points are.
    Platform::Color Pixel(int x, int y) {
        const auto& frame = *backend_->CapturedFrame();
        return frame.GetPixel(x, frame.Height() - 1 - y);
    }

    // A sprite of the fixtures; none, failing the test, when it cannot be loaded.
    std::shared_ptr<Platform::Sprite> LoadSprite(const std::string& path) {
        std::string error;
        auto sprite = Platform::Sprite::LoadAsset(world_->Assets(), path, error);
        EXPECT_TRUE(sprite) << error;
        return sprite;
    }
    // A new object drawing the fixtures' white square (a unit a side) at that place, tint, order and scale.
    Platform::SpriteRenderer& AddSquare(const std::string& name, Platform::Vec2 pos, Platform::Color color,
                                        int order = 0, Platform::Vec2 scale = {1, 1},
                                        Platform::SceneObject* parent = nullptr) {
        Platform::SceneObject& o = world_->CreateObject(name, parent);
        o.GetTransform().SetLocalPosition({pos, 0});
        o.GetTransform().SetLocalScale({scale.x, scale.y, 1});
        auto& sr = o.AddComponent<Platform::SpriteRenderer>();
        sr.sprite = LoadSprite("sprites/square");
        sr.color = color;
        sr.sortingOrder = order;
        return sr;
    }

private:
    TestWorld world_;
    Platform::SdlBackend* backend_ = nullptr;
};

}  // namespace TestSupport
