#include "platform/render/SpriteTextures.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <vector>

#include "platform/core/Log.h"
#include "platform/resources/Resources.h"
#include "platform/resources/Sprite.h"
#include "platform/resources/Texture.h"

namespace Platform {
namespace {

constexpr int MaxRasterSide = 4096;

// A picture beyond the largest texture is drawn smaller, each k x k block of its premultiplied pixels
// averaged into one, and that is said once.
void ShrinkToFit(std::vector<std::uint8_t>& rgba, int& w, int& h, const std::string& what) {
    int maxSide = TextureAtlas::MaxSide();
    if (w <= maxSide && h <= maxSide) return;
    int k = (std::max(w, h) + maxSide - 1) / maxSide;
    int sw = (w + k - 1) / k, sh = (h + k - 1) / k;
    std::vector<std::uint8_t> out(static_cast<std::size_t>(sw) * sh * 4);
    for (int sy = 0; sy < sh; ++sy) {
        for (int sx = 0; sx < sw; ++sx) {
            unsigned sum[4] = {0, 0, 0, 0}, count = 0;
            for (int y = sy * k; y < std::min(h, (sy + 1) * k); ++y) {
                for (int x = sx * k; x < std::min(w, (sx + 1) * k); ++x, ++count) {
                    const std::uint8_t* p = &rgba[(static_cast<std::size_t>(y) * w + x) * 4];
                    for (int c = 0; c < 4; ++c) sum[c] += p[c];
                }
            }
            std::uint8_t* q = &out[(static_cast<std::size_t>(sy) * sw + sx) * 4];
            for (int c = 0; c < 4; ++c) q[c] = static_cast<std::uint8_t>((sum[c] + count / 2) / count);
        }
    }
    rgba.swap(out);
    w = sw;
    h = sh;
    Log::ErrorOnce(what + " is larger than the largest picture this device draws (" +
                   std::to_string(maxSide) + " pixels a side): it is drawn smaller");
}

std::vector<std::uint8_t> SoftDot(int size) {
    std::vector<std::uint8_t> px(static_cast<std::size_t>(size) * size * 4);
    float r = size / 2.f;
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            float d = std::hypot(x + 0.5f - r, y + 0.5f - r) / r;
            float a = std::clamp((1.f - d) * 3.f, 0.f, 1.f);
            auto v = static_cast<std::uint8_t>(a * 255.f + 0.5f);
            std::uint8_t* p = &px[(static_cast<std::size_t>(y) * size + x) * 4];
            p[0] = p[1] = p[2] = p[3] = v;  // premultiplied white
        }
    }
    return px;
}

}  // namespace

SpriteTextures::SpriteTextures(bool patient)
    : rasteriser_(patient ? std::make_unique<PictureRasteriser>(true) : nullptr) {
    std::vector<std::uint8_t> white(4 * 4 * 4, 255);
    white_ = atlas_.Add(white.data(), 4, 4);
    // Sample the middle of the white square only.
    float du = (white_.u1 - white_.u0) / 4, dv = (white_.v1 - white_.v0) / 4;
    white_.u0 += du, white_.u1 -= du, white_.v0 += dv, white_.v1 -= dv;
    auto dot = SoftDot(64);
    dot_ = atlas_.Add(dot.data(), 64, 64);
}

SpriteTextures::~SpriteTextures() {
    for (auto& [serial, entry] : entries_)
        if (entry.ownTexture) glDeleteTextures(1, &entry.ownTexture);
}

void SpriteTextures::EndFrame() {
    constexpr std::uint64_t KeepFrames = 600;
    ++frame_;
    for (auto it = entries_.begin(); it != entries_.end();) {
        Entry& entry = it->second;
        bool unused = frame_ - entry.lastUsed > KeepFrames && entry.pendingScale == 0;
        // Run-time textures, and big pictures with a texture of their own (a backdrop of a scene left
        // behind), are let go; one that shows again is simply made again, or drawn from its shared place.
        if (unused && entry.ownTexture) {
            glDeleteTextures(1, &entry.ownTexture);
            it = entries_.erase(it);
        } else if (unused && entry.rasterScale > 0 && atlas_.Release(entry.region)) {
            if (entry.sharedScale == 0) {
                it = entries_.erase(it);
                continue;
            }
            entry.region = entry.shared;
            entry.rasterScale = entry.sharedScale;
            entry.sharedScale = 0;
            ++it;
        } else {
            ++it;
        }
    }
}

float SpriteTextures::RasterScaleFor(float screenScale) {
    float s = std::clamp(screenScale, 0.125f, 4.f);
    // Thirty-seconds below full size: a picture as big as the screen is then never more than a few percent
    // larger than it is shown (a backdrop shown at 0.4 is drawn at 0.40625; in sixteenths it was 0.4375,
    // a fifth more pixels to keep for nothing).
    float step = s < 1 ? 0.03125f : 0.25f;
    return std::ceil(s / step - 1e-4f) * step;
}

PictureRasteriser::Job SpriteTextures::JobFor(const Sprite& sprite, float rasterScale) {
    PictureRasteriser::Job job;
    job.key = sprite.Serial();
    job.file = sprite.File();
    job.vector = sprite.IsVector();
    job.rasterScale = rasterScale;
    Vec2 size = sprite.PixelSize() * rasterScale;
    job.width = std::clamp(static_cast<int>(std::lround(size.x)), 1, MaxRasterSide);
    job.height = std::clamp(static_cast<int>(std::lround(size.y)), 1, MaxRasterSide);
    return job;
}

float SpriteTextures::NeededScale(const Sprite& sprite, const Entry& entry, float screenScale) {
    if (entry.rasterScale == 0) return sprite.IsVector() ? RasterScaleFor(screenScale) : 1.f;
    // Shown clearly bigger than it was rasterised for: draw it again at the new size.
    if (sprite.IsVector() && screenScale > entry.rasterScale * 1.25f && entry.rasterScale < 4.f)
        return RasterScaleFor(screenScale);
    return 0;
}

bool SpriteTextures::Rasterise(const Sprite& sprite, float rasterScale, Entry& entry) {
    Take(PictureRasteriser::Rasterise(JobFor(sprite, rasterScale)), entry);
    return !entry.failed;
}

void SpriteTextures::Take(PictureRasteriser::Result result, Entry& entry) {
    if (result.job.rasterScale >= entry.pendingScale) entry.pendingScale = 0;
    if (!result.error.empty()) {
        // A bigger picture that fails leaves the smaller one in use.
        if (entry.rasterScale == 0) Fail(entry, result.error);
        return;
    }
    if (result.job.rasterScale <= entry.rasterScale) return;
    ShrinkToFit(result.pixels, result.width, result.height, entry.name);
    AtlasRegion bigger = atlas_.Add(result.pixels.data(), result.width, result.height);
    // A smaller picture with a texture of its own goes at once. One in a shared page keeps its place
    // (it cannot be given back): as the picture to fall back on when the bigger one has a texture of its
    // own and is let go, else it is not drawn again.
    if (entry.rasterScale > 0 && !atlas_.Release(entry.region) && atlas_.IsOwn(bigger)) {
        entry.shared = entry.region;
        entry.sharedScale = entry.rasterScale;
    }
    entry.region = bigger;
    entry.rasterScale = result.job.rasterScale;
    ++uploads_;
}

void SpriteTextures::Request(const Sprite& sprite, float rasterScale, Entry& entry) {
    if (entry.pendingScale >= rasterScale) return;
    entry.pendingScale = rasterScale;
    rasteriser_->Submit(JobFor(sprite, rasterScale));
}

void SpriteTextures::Fail(Entry& entry, const std::string& why) {
    entry.failed = true;
    Log::Error(entry.name + " cannot be drawn: " + why);
}

void SpriteTextures::BeginFrame() {
    if (!rasteriser_) return;
    for (PictureRasteriser::Result& result : rasteriser_->TakeFinished()) {
        auto it = entries_.find(result.job.key);
        if (it != entries_.end()) Take(std::move(result), it->second);
    }
}

bool SpriteTextures::UploadRunTimeTexture(const Sprite& sprite, Entry& entry) {
    const Texture& texture = *sprite.GetTexture();
    if (texture.Width() == 0 || texture.Height() == 0) return false;
    std::vector<std::uint8_t> pixels = texture.Pixels();
    PictureRasteriser::Premultiply(pixels);
    int w = texture.Width(), h = texture.Height();
    ShrinkToFit(pixels, w, h, entry.name);
    bool sameSize = entry.ownTexture && entry.region.width == w && entry.region.height == h;
    if (sameSize) {
        glBindTexture(GL_TEXTURE_2D, entry.ownTexture);
        glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
        glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, w, h, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
        TextureAtlas::MarkWritten(entry.ownTexture);
    } else {
        if (entry.ownTexture) glDeleteTextures(1, &entry.ownTexture);
        entry.ownTexture = TextureAtlas::CreateTexture(w, h, pixels.data());
        entry.region = AtlasRegion{entry.ownTexture, 0, 0, 1, 1, w, h};
    }
    entry.version = texture.Version();
    return true;
}

const AtlasRegion* SpriteTextures::Get(const Sprite& sprite, float screenScale) {
    Entry& entry = entries_[sprite.Serial()];
    if (entry.failed) return nullptr;
    entry.lastUsed = frame_;
    if (entry.name.empty())
        entry.name =
            sprite.ResourcePath().empty() ? "a run-time sprite" : "sprite \"" + sprite.ResourcePath() + "\"";
    if (sprite.GetTexture()) {
        if (entry.version != sprite.GetTexture()->Version() && !UploadRunTimeTexture(sprite, entry)) {
            Fail(entry, "its texture is empty");
            return nullptr;
        }
        return &entry.region;
    }
    if (float needed = NeededScale(sprite, entry, screenScale); needed > 0) {
        if (rasteriser_) {
            Request(sprite, needed, entry);
        } else {
            Rasterise(sprite, needed, entry);
        }
    }
    return entry.failed || entry.rasterScale == 0 ? nullptr : &entry.region;
}

bool SpriteTextures::Prepare(const Sprite& sprite, float screenScale) {
    if (!rasteriser_ || sprite.GetTexture()) return true;
    Entry& entry = entries_[sprite.Serial()];
    if (entry.failed) return true;
    entry.lastUsed = frame_;
    if (entry.name.empty()) entry.name = "sprite \"" + sprite.ResourcePath() + "\"";
    if (float needed = NeededScale(sprite, entry, screenScale); needed > 0) Request(sprite, needed, entry);
    return entry.rasterScale > 0 && entry.pendingScale == 0;
}

}  // namespace Platform
