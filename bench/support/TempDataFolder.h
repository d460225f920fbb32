#pragma once

#include <unistd.h>

#include <filesystem>
#include <string>
#include <system_error>

namespace BenchSupport {

// A data folder of this process's own under the temporary folder, removed with everything in it when the
// benchmark ends.
class TempDataFolder {
public:
    explicit TempDataFolder(const std::string& prefix)
        : path_(std::filesystem::temp_directory_path() / (prefix + std::to_string(::getpid()))) {
        std::filesystem::create_directories(path_);
    }
    ~TempDataFolder() {
        std::error_code ec;
        std::filesystem::remove_all(path_, ec);
    }
    TempDataFolder(const TempDataFolder&) = delete;
    TempDataFolder& operator=(const TempDataFolder&) = delete;
    const std::filesystem::path& Path() const { return path_; }

private:
    std::filesystem::path path_;
};

}  // namespace BenchSupport
