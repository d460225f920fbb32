#pragma once

#include <filesystem>
#include <memory>
#include <string>

namespace Platform {

class Resources;

// A TrueType or OpenType font among the resources: "fonts/ComicNeue-Bold" is fonts/ComicNeue-Bold.ttf
// or .otf. The renderer opens it at the sizes that texts ask for.
class Font {
public:
    static constexpr const char* DefaultPath = "fonts/ComicNeue-Bold";

    static std::shared_ptr<Font> LoadAsset(Resources& resources, const std::string& path, std::string& error);
    // The game's font, used by texts that name none; none when it is missing.
    static std::shared_ptr<Font> Default(Resources& resources);

    const std::string& ResourcePath() const { return resourcePath_; }
    const std::filesystem::path& File() const { return file_; }

private:
    std::string resourcePath_;
    std::filesystem::path file_;
};

}  // namespace Platform
