#pragma once

#include <GLES2/gl2.h>

#include <cstdint>
#include <unordered_map>

#include "platform/render/TextureAtlas.h"

namespace Platform {

class Sprite;

// The GPU pictures of sprites. SVG files are rasterised at the size they appear on screen (so they stay
// sharp on dense displays) and again, larger, when a sprite is later shown bigger; PNG files are used at
// their own size; sprites of run-time textures get a texture of their own that follows their changes.
class SpriteTextures {
public:
    SpriteTextures();
    ~SpriteTextures();
    SpriteTextures(const SpriteTextures&) = delete;
    SpriteTextures& operator=(const SpriteTextures&) = delete;

    // `screenScale` is how many screen pixels one pixel of the sprite file covers. None when the
    // picture cannot be read (reported once).
    const AtlasRegion* Get(const Sprite& sprite, float screenScale);
    // A plain white picture (images without a sprite) and a soft round dot (particles without one).
    const AtlasRegion& White() const { return white_; }
    const AtlasRegion& Dot() const { return dot_; }

    const TextureAtlas& Atlas() const { return atlas_; }
    // Frees the textures of run-time sprites that have not been drawn for a while (their sprite may be
    // gone); one that shows again is simply uploaded again.
    void EndFrame();
    // The scale an SVG is rasterised at for a wanted screen scale (steps, so that small changes in size
    // do not rasterise again).
    static float RasterScaleFor(float screenScale);

private:
    struct Entry {
        AtlasRegion region;
        float rasterScale = 0;
        std::uint64_t version = 0;
        bool failed = false;
        GLuint ownTexture = 0;
        std::uint64_t lastUsed = 0;
    };
    bool Rasterise(const Sprite& sprite, float rasterScale, Entry& entry);
    bool UploadRunTimeTexture(const Sprite& sprite, Entry& entry);

    TextureAtlas atlas_;
    std::unordered_map<std::uint64_t, Entry> entries_;
    std::uint64_t frame_ = 0;
    AtlasRegion white_;
    AtlasRegion dot_;
};

}  // namespace Platform
