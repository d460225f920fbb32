#pragma once

#include <GLES2/gl2.h>

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>

#include "platform/render/PictureRasteriser.h"
#include "platform/render/TextureAtlas.h"

namespace Platform {

class Sprite;

// The GPU pictures of sprites. SVG files are rasterised at the size they appear on screen (so they stay
// sharp on dense displays) and again, larger, when a sprite is later shown bigger; PNG files are used at
// their own size; sprites of run-time textures get a texture of their own that follows their changes.
//
// Patient textures (a window's) never hold a frame up: a picture that is not ready is drawn in the
// background and left out of the frames until it is (a sprite shown bigger keeps its smaller picture
// meanwhile), and pictures can be asked for ahead of their first frame. Otherwise (offscreen pictures,
// tests) every frame is drawn complete.
class SpriteTextures {
public:
    explicit SpriteTextures(bool patient = false);
    ~SpriteTextures();
    SpriteTextures(const SpriteTextures&) = delete;
    SpriteTextures& operator=(const SpriteTextures&) = delete;

    // `screenScale` is how many screen pixels one pixel of the sprite file covers. None when the
    // picture cannot be read (reported once), or when patient and it is not ready yet.
    const AtlasRegion* Get(const Sprite& sprite, float screenScale);
    // Asks for the picture at that scale ahead of its first frame (patient textures only); true when it
    // is ready or cannot be had.
    bool Prepare(const Sprite& sprite, float screenScale);
    bool IsPatient() const { return rasteriser_ != nullptr; }
    // Takes in the pictures finished in the background; called before a frame is drawn.
    void BeginFrame();
    // A plain white picture (images without a sprite) and a soft round dot (particles without one).
    const AtlasRegion& White() const { return white_; }
    const AtlasRegion& Dot() const { return dot_; }

    const TextureAtlas& Atlas() const { return atlas_; }
    // How many pictures have been drawn and uploaded so far.
    std::uint64_t Uploads() const { return uploads_; }
    // Frees the textures of run-time sprites and of big pictures (those with a texture of their own)
    // that have not been drawn for a while; one that shows again is simply made again. A big picture
    // that was once drawn small goes back to its small picture in the shared page, which it kept.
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
        float pendingScale = 0;  // drawing in the background at that scale
        std::string name;        // for messages
        // The picture's place in a shared page while a bigger one has a texture of its own: shown small
        // again after the big one is let go, it is drawn from there (space of a shared page is never
        // given back, so a picture drawn there again would take new space each time).
        AtlasRegion shared;
        float sharedScale = 0;
    };
    // The raster scale the sprite needs at that screen scale, when it needs (another) one; else 0.
    static float NeededScale(const Sprite& sprite, const Entry& entry, float screenScale);
    static PictureRasteriser::Job JobFor(const Sprite& sprite, float rasterScale);
    bool Rasterise(const Sprite& sprite, float rasterScale, Entry& entry);
    void Take(PictureRasteriser::Result result, Entry& entry);
    void Request(const Sprite& sprite, float rasterScale, Entry& entry);
    bool UploadRunTimeTexture(const Sprite& sprite, Entry& entry);
    void Fail(Entry& entry, const std::string& why);

    TextureAtlas atlas_;
    std::unique_ptr<PictureRasteriser> rasteriser_;
    std::unordered_map<std::uint64_t, Entry> entries_;
    std::uint64_t frame_ = 0;
    std::uint64_t uploads_ = 0;
    AtlasRegion white_;
    AtlasRegion dot_;
};

}  // namespace Platform
