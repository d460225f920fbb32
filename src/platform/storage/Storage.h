#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace Platform {

// The application's persistent data folder. Files are named by plain names ("settings.json"); a name
// that would leave the folder is refused. Writes go to a temporary file that then replaces the old one,
// so a crash during a write never leaves a half-written file behind.
class Storage {
public:
    explicit Storage(std::filesystem::path folder);

    // PIZZA_DATA_DIR when set, else the platform's per-user folder for the app.
    static std::filesystem::path DefaultFolder();

    const std::filesystem::path& Folder() const { return folder_; }
    static bool IsSafeName(std::string_view name);
    std::optional<std::filesystem::path> PathOf(std::string_view name) const;

    std::optional<std::string> Read(std::string_view name) const;
    // Returns false and says why in `error` when the file could not be written; the old file is kept.
    bool Write(std::string_view name, std::string_view content, std::string* error = nullptr) const;
    bool Exists(std::string_view name) const;
    bool Remove(std::string_view name) const;
    // Replaces `to` by `from`; false when `from` is missing or the rename failed.
    bool Rename(std::string_view from, std::string_view to) const;
    // Moves `name` (a file or anything else) to `base`, or to "base.2", "base.3"... when that is taken,
    // never replacing anything; the name it now has, or none when it could not be moved.
    std::optional<std::string> MoveAside(std::string_view name, std::string_view base) const;
    // Removes the temporary file that a write of `name` cut short (a crash, a kill) left behind.
    void RemoveLeftoverTemporary(std::string_view name) const;

private:
    std::filesystem::path folder_;
};

}  // namespace Platform
