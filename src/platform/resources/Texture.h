#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "platform/math/Vec.h"

namespace Platform {

// A picture held in memory as RGBA bytes (straight alpha), rows from top to bottom. Sprites made at run
// time (decoded downloads, saved pictures, painted layers) draw from one; the renderer uploads it again
// whenever its version changes.
class Texture {
public:
    Texture(int width, int height);

    static std::shared_ptr<Texture> FromFile(const std::filesystem::path& file, std::string& error);
    static std::shared_ptr<Texture> FromEncoded(const std::vector<std::uint8_t>& bytes, std::string& error);
    bool SavePng(const std::filesystem::path& file, std::string& error) const;

    int Width() const { return width_; }
    int Height() const { return height_; }
    const std::vector<std::uint8_t>& Pixels() const { return pixels_; }
    // Writable pixels; call MarkChanged() after changing them.
    std::vector<std::uint8_t>& MutablePixels() { return pixels_; }
    void MarkChanged() { ++version_; }
    std::uint64_t Version() const { return version_; }

    // x from the left, y from the top; outside the picture reads clear and writes nothing.
    Color GetPixel(int x, int y) const;
    void SetPixel(int x, int y, Color c);
    void Fill(Color c);

private:
    int width_;
    int height_;
    std::vector<std::uint8_t> pixels_;
    std::uint64_t version_ = 1;
};

}  // namespace Platform
