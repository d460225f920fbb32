#pragma once

#include <filesystem>
#include <memory>
#include <random>
#include <string>

#include "platform/core/Log.h"
#include "platform/scene/Runtime.h"

namespace TestSupport {

// A fresh temporary folder, removed again at the end of the test.
class TempFolder {
public:
    TempFolder() {
        std::random_device rd;
        path_ = std::filesystem::temp_directory_path() /
                ("pizza-test-" + std::to_string(rd()) + std::to_string(rd()));
        std::filesystem::create_directories(path_);
    }
    ~TempFolder() {
        std::error_code ec;
        std::filesystem::remove_all(path_, ec);
    }
    const std::filesystem::path& Path() const { return path_; }

private:
    std::filesystem::path path_;
};

// A headless runtime over the given fixture folders (relative to the source tree), with its own data
// folder and a fixed seed; messages to the error log are kept but not printed.
class TestWorld {
public:
    explicit TestWorld(std::vector<std::string> fixtureFolders = {}, bool withGameAssets = false) {
        Platform::RuntimeOptions options;
        for (const auto& folder : fixtureFolders)
            options.assetRoots.push_back(std::filesystem::path(PIZZA_SOURCE_DIR) / folder);
        if (withGameAssets) options.assetRoots.push_back(std::filesystem::path(PIZZA_SOURCE_DIR) / "assets");
        options.dataFolder = data_.Path();
        options.seed = 1234;
        Platform::Log::SetQuiet(true);
        Platform::Log::ClearMessages();
        runtime_ = std::make_unique<Platform::Runtime>(options);
    }
    Platform::Runtime& operator*() { return *runtime_; }
    Platform::Runtime* operator->() { return runtime_.get(); }
    const std::filesystem::path& DataFolder() const { return data_.Path(); }

    void Frames(int count, float dt = 1.f / 60) {
        for (int i = 0; i < count; ++i) runtime_->Step(dt);
    }

private:
    TempFolder data_;
    std::unique_ptr<Platform::Runtime> runtime_;
};

}  // namespace TestSupport
