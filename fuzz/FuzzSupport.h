#pragma once

// What every fuzz target shares: the game's component types and assets, a scratch folder for the files
// a reader wants on disk, and a log that keeps nothing between inputs.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

#include "app/RegisterAll.h"
#include "platform/core/Log.h"
#include "platform/scene/ComponentRegistry.h"

namespace Fuzz {

inline std::string_view Text(const std::uint8_t* data, std::size_t size) {
    return {reinterpret_cast<const char*>(data), size};
}

inline std::filesystem::path GameAssets() {
    return std::filesystem::path(PIZZA_SOURCE_DIR) / "assets";
}

// Once per process: every component type known, and the log silent (it still keeps its messages).
inline void Prepare() {
    static const bool ready = [] {
        Platform::Log::SetQuiet(true);
        PizzaApp::RegisterAllComponents(Platform::ComponentRegistry::Global());
        return true;
    }();
    (void)ready;
    Platform::Log::ClearMessages();
}

// A folder of this process's own, emptied for each input.
inline const std::filesystem::path& Scratch() {
    static const std::filesystem::path folder = [] {
        auto path = std::filesystem::temp_directory_path() / ("pizza-fuzz-" + std::to_string(::getpid()));
        std::filesystem::create_directories(path);
        std::atexit([] {
            std::error_code ec;
            std::filesystem::remove_all(Scratch(), ec);
        });
        return path;
    }();
    return folder;
}

inline void EmptyScratch() {
    std::error_code ec;
    for (const auto& entry : std::filesystem::directory_iterator(Scratch(), ec))
        std::filesystem::remove_all(entry.path(), ec);
}

inline void WriteFile(const std::filesystem::path& path, std::string_view content) {
    std::filesystem::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary).write(content.data(), static_cast<std::streamsize>(content.size()));
}

}  // namespace Fuzz
