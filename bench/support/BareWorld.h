#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>

#include "platform/app/SdlBackend.h"
#include "platform/render/Camera.h"
#include "platform/scene/Runtime.h"
#include "platform/scene/SceneObject.h"

namespace BenchSupport {

// The stage of a benchmark and its baseline: a runtime over the game's assets with a camera at z -10 and
// nothing else, drawn offscreen at the given size when asked. Its data folder is a temporary one named
// after the benchmark.
struct BareWorld {
    BareWorld(const std::string& name, bool draw, int width, int height, std::uint32_t seed = 1) {
        Platform::RuntimeOptions options;
        options.assetRoots = {std::filesystem::path(PIZZA_SOURCE_DIR) / "assets"};
        options.dataFolder = std::filesystem::temp_directory_path() / ("pizza-" + name);
        options.screenWidth = width;
        options.screenHeight = height;
        options.seed = seed;
        runtime = std::make_unique<Platform::Runtime>(options);
        if (draw) {
            Platform::SdlBackendOptions backendOptions;
            backendOptions.offscreen = true;
            backendOptions.width = width;
            backendOptions.height = height;
            backend = Platform::SdlBackend::Install(*runtime, backendOptions, error);
        }
        Platform::SceneObject& cam = runtime->CreateObject("Camera");
        cam.GetTransform().SetLocalPosition({0, 0, -10});
        camera = &cam.AddComponent<Platform::Camera>();
    }

    std::unique_ptr<Platform::Runtime> runtime;
    // None when not drawn, or when the backend could not start (then `error` says why).
    Platform::SdlBackend* backend = nullptr;
    Platform::Camera* camera = nullptr;
    std::string error;
};

}  // namespace BenchSupport
