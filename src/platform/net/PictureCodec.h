#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace Platform {

class Texture;

// Pictures to and from the bytes of their files (PNG, JPEG and what else SDL2_image reads).
class PictureCodec {
public:
    static std::shared_ptr<Texture> Decode(const std::string& bytes, std::string& error);
    // False with the reason when the picture cannot be encoded.
    static bool EncodePng(const Texture& picture, std::vector<std::uint8_t>& out, std::string& error);
    static bool EncodeJpeg(const Texture& picture, std::vector<std::uint8_t>& out, std::string& error,
                           int quality = 90);
    // Whether the bytes begin like a picture file of a kind the codec reads, whole or broken.
    static bool LooksLikePicture(const std::string& bytes);
};

}  // namespace Platform
