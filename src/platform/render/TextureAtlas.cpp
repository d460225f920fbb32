/*
 * Packs RGBA pictures into shared square OpenGL pages and returns each one's texture and
 * coordinates. Add decides by size: a large picture gets its own texture, a smaller one is given a
 * spot by Place, widened by Extrude and uploaded into the page. Textures created or written here
 * are stamped through MarkWritten in one table for the whole program, which ContentVersion reads.
 * Creating, adding and destroying need the OpenGL context to be current, and Add leaves the
 * texture it wrote bound.
 */
#include "platform/render/TextureAtlas.h"

#include <algorithm>
#include <cstring>
#include <unordered_map>

#include "platform/render/OpaquePicture.h"

namespace Platform {
namespace {

constexpr int Border = 1;  // copied edge pixels
// Pages are created without data and the gap is not uploaded, so its content is undefined and
// sampling must not reach it.
constexpr int Gap = 1;     // untouched space between neighbours

// The picture with its edge pixels repeated once all around.
std::vector<std::uint8_t> Extrude(const std::uint8_t* pixels, int w, int h) {
    int pw = w + 2 * Border, ph = h + 2 * Border;
    std::vector<std::uint8_t> out(static_cast<std::size_t>(pw) * ph * 4);
    for (int y = 0; y < ph; ++y) {
        int sy = std::clamp(y - Border, 0, h - 1);
        for (int x = 0; x < pw; ++x) {
            // For a width of 3, x runs from 0 to 4 and reads columns 0, 0, 1, 2, 2. Both sides
            // must be at least 1, or the upper bound of the clamp falls below the lower one.
            int sx = std::clamp(x - Border, 0, w - 1);
            std::memcpy(&out[(static_cast<std::size_t>(y) * pw + x) * 4],
                        &pixels[(static_cast<std::size_t>(sy) * w + sx) * 4], 4);
        }
    }
    return out;
}

// The content version of each texture name; only the thread of the OpenGL context uses it.
struct ContentVersions {
    std::unordered_map<GLuint, std::uint64_t> of;
    std::uint64_t last = 0;
};

ContentVersions& Versions() {
    static ContentVersions versions;
    return versions;
}

}  // namespace

void TextureAtlas::MarkWritten(GLuint texture) {
    ContentVersions& versions = Versions();
    // The first write gets 1, which leaves 0 to mean a name that was never marked.
    versions.of[texture] = ++versions.last;
}

std::uint64_t TextureAtlas::ContentVersion(GLuint texture) {
    const ContentVersions& versions = Versions();
    auto it = versions.of.find(texture);
    return it == versions.of.end() ? 0 : it->second;
}

TextureAtlas::~TextureAtlas() {
    for (auto& p : pages_) glDeleteTextures(1, &p.texture);
    if (!own_.empty()) glDeleteTextures(static_cast<GLsizei>(own_.size()), own_.data());
}

int TextureAtlas::MaxSide() {
    static const int side = [] {
        // Starting at 0 makes a failed query recognisable, since glGetIntegerv leaves the variable
        // alone on an error.
        GLint device = 0;
        glGetIntegerv(GL_MAX_TEXTURE_SIZE, &device);
        // A driver that answers nothing is taken at 2048, which every device the game runs on has.
        return device > 0 ? std::min(static_cast<int>(device), 8192) : 2048;
    }();
    return side;
}

GLuint TextureAtlas::CreateTexture(int width, int height, const std::uint8_t* pixels) {
    GLuint texture = NewTexture();
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels);
    MarkWritten(texture);
    return texture;
}

GLuint TextureAtlas::CreateOwnTexture(int width, int height, const std::uint8_t* pixels) {
    // An opaque picture needs no alpha, so two bytes a pixel do instead of four: 1024 x 1024 takes
    // 2 MB rather than 4.
    if (!OpaquePicture::IsOpaque(pixels, width, height)) return CreateTexture(width, height, pixels);
    std::vector<std::uint16_t> packed = OpaquePicture::ToRgb565(pixels, width, height);
    GLuint texture = NewTexture();
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGB, width, height, 0, GL_RGB, GL_UNSIGNED_SHORT_5_6_5, packed.data());
    MarkWritten(texture);
    return texture;
}

GLuint TextureAtlas::NewTexture() {
    GLuint texture = 0;
    glGenTextures(1, &texture);
    glBindTexture(GL_TEXTURE_2D, texture);
    // The default minifying filter expects mipmaps, and without them the texture would count as
    // incomplete and not draw its picture.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    // Rows are tightly packed. Three 16-bit pixels take 6 bytes, while the default alignment of 4
    // would make OpenGL step 8 bytes a row.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    return texture;
}

bool TextureAtlas::Release(const AtlasRegion& region) {
    auto it = std::find(own_.begin(), own_.end(), region.texture);
    // A shared page is not in own_, so it is left alone; deleting it would take the other pictures
    // on it along.
    if (it == own_.end()) return false;
    glDeleteTextures(1, &*it);
    own_.erase(it);
    return true;
}

bool TextureAtlas::IsOwn(const AtlasRegion& region) const {
    return std::find(own_.begin(), own_.end(), region.texture) != own_.end();
}

// A picture that does not fit leaves the page as it was, open to smaller ones.
bool TextureAtlas::Place(Page& page, int w, int h, int& x, int& y) const {
    Page placed = page;
    // With pages of 512, a 100 pixel picture takes 103, so four fit on a shelf: the fifth would
    // end at 412 + 103 = 515 and starts a new shelf below.
    if (placed.cursorX + w > pageSize_) {
        placed.shelfY += placed.shelfHeight;
        placed.cursorX = 0;
        placed.shelfHeight = 0;
    }
    if (placed.shelfY + h > pageSize_) return false;
    x = placed.cursorX;
    y = placed.shelfY;
    placed.cursorX += w;
    // Only the lowest shelf takes pictures, so it can still grow taller without running into
    // another one.
    placed.shelfHeight = std::max(placed.shelfHeight, h);
    page = placed;
    return true;
}

AtlasRegion TextureAtlas::Add(const std::uint8_t* pixels, int width, int height) {
    AtlasRegion region;
    region.width = width;
    region.height = height;
    int w = width + 2 * Border + Gap, h = height + 2 * Border + Gap;
    // With pages of 512, a side of 253 takes 256 and still shares; 254 takes 257 and gets its own
    // texture, where the region's default corners 0 to 1 already cover the whole picture.
    if (w > pageSize_ / 2 || h > pageSize_ / 2) {
        region.texture = CreateOwnTexture(width, height, pixels);
        own_.push_back(region.texture);
        return region;
    }
    // The first page with room: a picture too big for the last page's rest starts a new page, but the
    // smaller ones after it still fill the older pages' gaps rather than open further pages.
    int x = 0, y = 0;
    Page* page = nullptr;
    for (Page& candidate : pages_) {
        if (Place(candidate, w, h, x, y)) {
            page = &candidate;
            break;
        }
    }
    if (!page) {
        pages_.push_back(Page{CreateTexture(pageSize_, pageSize_, nullptr)});
        page = &pages_.back();
        // This cannot fail: both sides are at most half a page and the page is empty.
        Place(*page, w, h, x, y);
    }
    auto padded = Extrude(pixels, width, height);
    glBindTexture(GL_TEXTURE_2D, page->texture);
    // The alignment is state of the context, and other code may have changed it since this page
    // was created.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexSubImage2D(GL_TEXTURE_2D, 0, x, y, width + 2 * Border, height + 2 * Border, GL_RGBA,
                    GL_UNSIGNED_BYTE, padded.data());
    MarkWritten(page->texture);
    float s = 1.f / static_cast<float>(pageSize_);
    region.texture = page->texture;
    // The corners leave out the border. A 100 pixel wide picture at x = 0 in a page of 512 spans
    // 1/512 to 101/512.
    region.u0 = static_cast<float>(x + Border) * s;
    region.v0 = static_cast<float>(y + Border) * s;
    region.u1 = static_cast<float>(x + Border + width) * s;
    region.v1 = static_cast<float>(y + Border + height) * s;
    return region;
}

}  // namespace Platform
