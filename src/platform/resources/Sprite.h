#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>

#include "platform/math/Vec.h"

namespace Platform {

class Resources;
class Texture;

// A picture to draw: an SVG or PNG file among the resources ("flavors/cocoa" is flavors/cocoa.svg or
// .png), or a texture made at run time. Its size in world units is its pixel size divided by its pixels
// per unit (100 unless the file's sidecar <id>.sprite.json says otherwise), placed around its pivot
// (a fraction of its size, the centre by default).
class Sprite {
public:
    static constexpr float DefaultPixelsPerUnit = 100;

    // Cached by path: every renderer that names the same resource shares one sprite.
    static std::shared_ptr<Sprite> LoadAsset(Resources& resources, const std::string& path,
                                             std::string& error);
    // A sprite of a whole texture.
    static std::shared_ptr<Sprite> FromTexture(std::shared_ptr<Texture> texture, Vec2 pivot = {0.5f, 0.5f},
                                               float pixelsPerUnit = DefaultPixelsPerUnit);

    Sprite();

    const std::string& ResourcePath() const { return resourcePath_; }
    // Unique for the life of the program (the renderer keys its textures by it).
    std::uint64_t Serial() const { return serial_; }
    // The id: the last part of the resource path.
    std::string Name() const;
    const std::filesystem::path& File() const { return file_; }
    bool IsVector() const { return isVector_; }
    // The run-time picture, none for sprites read from files.
    const std::shared_ptr<Texture>& GetTexture() const { return texture_; }

    Vec2 PixelSize() const { return pixelSize_; }
    Rect PixelRect() const { return {0, 0, pixelSize_.x, pixelSize_.y}; }
    float PixelsPerUnit() const { return pixelsPerUnit_; }
    Vec2 Pivot() const { return pivot_; }
    Vec2 PivotPixels() const { return Vec2::Scale(pivot_, pixelSize_); }
    // World units.
    Vec2 Size() const { return pixelSize_ / pixelsPerUnit_; }
    // The sprite's rectangle in its own space, in world units, with the pivot at the origin.
    Rect LocalRect() const;

private:
    std::uint64_t serial_;
    std::string resourcePath_;
    std::filesystem::path file_;
    bool isVector_ = false;
    std::shared_ptr<Texture> texture_;
    Vec2 pixelSize_{};
    float pixelsPerUnit_ = DefaultPixelsPerUnit;
    Vec2 pivot_{0.5f, 0.5f};
};

}  // namespace Platform
