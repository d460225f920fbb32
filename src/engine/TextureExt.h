#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "platform/resources/Sprite.h"
#include "platform/resources/Texture.h"

namespace Zorvel {

// Pictures kept in the persistent data folder as PNG files, and sprites made from pictures. A file name
// is a plain name in the data folder; one that would leave the folder is refused.
class TextureExt {
public:
    using TexturePtr = std::shared_ptr<Platform::Texture>;

    // True and the picture when data-folder/filename exists and decodes; false and none otherwise.
    static bool TextureExists(const std::string& filename, TexturePtr& t);
    // Writes t as PNG to data-folder/filename, replacing the old file only once the new one is complete.
    static bool SaveTexture(const Platform::Texture& t, const std::string& filename);
    // The image file decoded into a new picture; none when it cannot be read.
    static TexturePtr ToTexture2D(const std::filesystem::path& filePath);
    // A sprite of the whole picture, pivot in the middle; none for none.
    static std::shared_ptr<Platform::Sprite> ToSprite(const TexturePtr& texture);
    static std::shared_ptr<Platform::Sprite> ToSprite(const std::filesystem::path& filePath);
};

}  // namespace Zorvel
