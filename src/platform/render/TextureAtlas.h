#pragma once

#include <GLES2/gl2.h>

#include <cstdint>
#include <vector>

namespace Platform {

// Where a picture landed: a texture and the picture's corners in it (u0, v0 the top left).
struct AtlasRegion {
    GLuint texture = 0;
    float u0 = 0, v0 = 0, u1 = 1, v1 = 1;
    int width = 0, height = 0;
};

// Packs pictures into large shared textures, row by row, so that sprites of many files draw with one
// texture and so in one batch. Each picture gets a border copied from its own edge pixels, so filtering
// never blends in a neighbour. Pictures too big to share get a texture of their own, in 16 bits a pixel
// when they are opaque.
class TextureAtlas {
public:
    explicit TextureAtlas(int pageSize = 512) : pageSize_(pageSize) {}
    ~TextureAtlas();
    TextureAtlas(const TextureAtlas&) = delete;
    TextureAtlas& operator=(const TextureAtlas&) = delete;

    // `pixels` are premultiplied RGBA, rows from the top.
    AtlasRegion Add(const std::uint8_t* pixels, int width, int height);
    // Frees a picture's texture when it has one of its own (pictures in shared pages stay); true then.
    bool Release(const AtlasRegion& region);
    // Whether the picture has a texture of its own (not yet released).
    bool IsOwn(const AtlasRegion& region) const;
    int PageCount() const { return static_cast<int>(pages_.size()); }
    int OwnTextureCount() const { return static_cast<int>(own_.size()); }

    static GLuint CreateTexture(int width, int height, const std::uint8_t* pixels);
    // Every write of a texture's pixels (made here, or through glTexSubImage2D elsewhere: say so with
    // MarkWritten) gives it a new content version, never given before, also when a deleted texture's
    // name comes back; a drawn frame compares them to see whether a picture changed.
    static void MarkWritten(GLuint texture);
    static std::uint64_t ContentVersion(GLuint texture);
    // The largest side of a texture: the device's limit, and at most 8192 (a picture of 8192 x 8192 is
    // already 256 MB). Asked of the current OpenGL context once.
    static int MaxSide();

private:
    struct Page {
        GLuint texture = 0;
        int cursorX = 0, shelfY = 0, shelfHeight = 0;
    };
    bool Place(Page& page, int w, int h, int& x, int& y) const;
    static GLuint CreateOwnTexture(int width, int height, const std::uint8_t* pixels);
    static GLuint NewTexture();  // bound, filtered linearly, clamped at its edges

    int pageSize_;
    std::vector<Page> pages_;
    std::vector<GLuint> own_;
};

}  // namespace Platform
