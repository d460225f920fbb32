/*
 * Makes sprites from picture files or from textures built at run time. LoadAsset works inside
 * Resources::Cached: it finds the file, takes its size from ReadImageInfo and lets an optional
 * sidecar replace the scale and the pivot. A failure puts its text in the error argument and
 * returns null, which is not cached, so the next call tries again. FromTexture makes a new sprite
 * each time, outside the cache. Size and LocalRect then derive world units from the stored pixels,
 * scale and pivot.
 */
#include "platform/resources/Sprite.h"

#include <nlohmann/json.hpp>

#include "platform/resources/Resources.h"
#include "platform/resources/Texture.h"

namespace Platform {
namespace {

// Sane bounds of a sidecar's values: beyond them a sprite is invisibly small or huge, or hangs far away
// from its own picture (a pivot of 0..1 lies on the picture).
constexpr double MinPixelsPerUnit = 0.01, MaxPixelsPerUnit = 100000;
constexpr double MaxPivot = 100;

bool Within(const nlohmann::json& v, double lo, double hi) {
    // The type is tested first because get<double> throws on a value such as a string.
    return v.is_number() && v.get<double>() >= lo && v.get<double>() <= hi;
}

// Reads the optional sidecar {"pixelsPerUnit": 100, "pivot": [0.5, 0]}; returns an error text or "".
std::string ReadSidecar(const std::string& text, const std::string& file, float& ppu, Vec2& pivot) {
    // The arguments turn exceptions off, so malformed text comes back as discarded, and let the
    // file contain comments.
    auto json = nlohmann::json::parse(text, nullptr, false, true);
    if (json.is_discarded() || !json.is_object()) return file + ": not a JSON object";
    for (auto it = json.begin(); it != json.end(); ++it) {
        const auto& v = it.value();
        if (it.key() == "pixelsPerUnit") {
            if (!Within(v, MinPixelsPerUnit, MaxPixelsPerUnit))
                return file + ": pixelsPerUnit must be a number from 0.01 to 100000";
            // Written at once, so a later bad member leaves this value changed; LoadAsset drops
            // the whole sprite in that case.
            ppu = v.get<float>();
        } else if (it.key() == "pivot") {
            if (!v.is_array() || v.size() != 2 || !Within(v[0], -MaxPivot, MaxPivot) ||
                !Within(v[1], -MaxPivot, MaxPivot))
                return file + ": pivot must be [x, y], each from -100 to 100";
            pivot = {v[0].get<float>(), v[1].get<float>()};
        } else {
            // An unknown name is an error, so a misspelt member is reported instead of silently
            // leaving the default in place.
            return file + ": unknown member \"" + it.key() + "\"";
        }
    }
    return "";
}

}  // namespace

Sprite::Sprite() {
    // The counter starts at 1, so no sprite has the serial 0. It is a plain integer, so sprites
    // must not be created on several threads at once.
    static std::uint64_t next = 1;
    serial_ = next++;
}

std::shared_ptr<Sprite> Sprite::LoadAsset(Resources& resources, const std::string& path, std::string& error) {
    // The function runs only when the path is not cached; on a hit the error argument stays as the
    // caller passed it.
    return resources.Cached<Sprite>(path, [&]() -> std::shared_ptr<Sprite> {
        auto file = resources.Find(path, {".svg", ".png"});
        if (!file) {
            error = "no sprite \"" + path + "\" (no " + path + ".svg or .png)";
            return nullptr;
        }
        auto info = Resources::ReadImageInfo(*file);
        if (!info || info->width <= 0 || info->height <= 0) {
            error = file->filename().string() + ": the picture's size cannot be read, or is not from 1 to " +
                    std::to_string(MaxPictureSide) + " pixels";
            return nullptr;
        }
        auto sprite = std::make_shared<Sprite>();
        sprite->resourcePath_ = path;
        sprite->file_ = *file;
        sprite->isVector_ = file->extension() == ".svg";
        sprite->pixelSize_ = {static_cast<float>(info->width), static_cast<float>(info->height)};
        // The sidecar is searched through all roots by itself, so it may lie in another root than
        // the picture. Members it leaves out keep the sprite's defaults.
        if (auto sidecar = resources.Find(path, {".sprite.json"})) {
            auto text = ReadWholeFile(*sidecar);
            std::string problem =
                text ? ReadSidecar(*text, path + ".sprite.json", sprite->pixelsPerUnit_, sprite->pivot_)
                     : path + ".sprite.json: cannot be read";
            if (!problem.empty()) {
                error = problem;
                return nullptr;
            }
        }
        return sprite;
    });
}

std::shared_ptr<Sprite> Sprite::FromTexture(std::shared_ptr<Texture> texture, Vec2 pivot,
                                            float pixelsPerUnit) {
    if (!texture) return nullptr;
    auto sprite = std::make_shared<Sprite>();
    // The size must be read before the next line moves the pointer away.
    sprite->pixelSize_ = {static_cast<float>(texture->Width()), static_cast<float>(texture->Height())};
    sprite->texture_ = std::move(texture);
    sprite->pivot_ = pivot;
    // Size divides by this value, so zero, negative numbers and NaN, which fails the comparison
    // too, give way to the default.
    sprite->pixelsPerUnit_ = pixelsPerUnit > 0 ? pixelsPerUnit : DefaultPixelsPerUnit;
    return sprite;
}

std::string Sprite::Name() const {
    // "flavors/cocoa" gives "cocoa". A sprite made from a texture has no path, so its name is
    // empty.
    auto slash = resourcePath_.rfind('/');
    return slash == std::string::npos ? resourcePath_ : resourcePath_.substr(slash + 1);
}

Rect Sprite::LocalRect() const {
    Vec2 size = Size();
    // A picture of 200 x 100 pixels at 100 per unit measures 2 x 1; with the pivot (0.5, 0) it
    // spans -1 to 1 across and 0 to 1 in y.
    return {-pivot_.x * size.x, -pivot_.y * size.y, size.x, size.y};
}

}  // namespace Platform
