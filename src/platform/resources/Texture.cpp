/*
 * Moves pictures between files, encoded bytes and plain RGBA memory through SDL, and reads or
 * writes single pixels. Both loaders end in FromSurface, which brings the decoded format to four
 * bytes a pixel without row padding, the layout that the pixel methods and SavePng rely on.
 * Loaders report failure by a null pointer and a text in `error`. SetPixel and Fill leave the
 * version as it is, so callers use MarkChanged after a batch of edits.
 */
#include "platform/resources/Texture.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cstring>

namespace Platform {
namespace {

// Adding 0.5 before the cut rounds to the nearest step: 0.5 gives 127.5 + 0.5 = 128, and 1 gives
// 255.5, which is cut to 255.
std::uint8_t ToByte(float v) {
    return static_cast<std::uint8_t>(std::clamp(v, 0.f, 1.f) * 255.f + 0.5f);
}

// Takes ownership of `loaded` and frees it even when the conversion fails, so callers must not use
// it afterwards.
std::shared_ptr<Texture> FromSurface(SDL_Surface* loaded, std::string& error) {
    if (!loaded) {
        error = IMG_GetError();
        return nullptr;
    }
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    if (!rgba) {
        error = SDL_GetError();
        return nullptr;
    }
    auto texture = std::make_shared<Texture>(rgba->w, rgba->h);
    auto& pixels = texture->MutablePixels();
    const auto* src = static_cast<const std::uint8_t*>(rgba->pixels);
    // SDL may pad its rows, so `pitch` can exceed w * 4 and a single block copy would shift the
    // later rows.
    for (int y = 0; y < rgba->h; ++y)
        std::memcpy(pixels.data() + static_cast<std::size_t>(y) * rgba->w * 4, src + y * rgba->pitch,
                    static_cast<std::size_t>(rgba->w) * 4);
    SDL_FreeSurface(rgba);
    return texture;
}

}  // namespace

Texture::Texture(int width, int height)
    : width_(std::max(width, 0)),
      height_(std::max(height, 0)),
      pixels_(static_cast<std::size_t>(width_) * height_ * 4, 0) {}

std::shared_ptr<Texture> Texture::FromFile(const std::filesystem::path& file, std::string& error) {
    auto texture = FromSurface(IMG_Load(file.string().c_str()), error);
    if (!texture) error = file.string() + ": " + error;
    return texture;
}

std::shared_ptr<Texture> Texture::FromEncoded(const std::vector<std::uint8_t>& bytes, std::string& error) {
    SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    if (!rw) {
        error = SDL_GetError();
        return nullptr;
    }
    // The 1 makes SDL_image close `rw` whether or not decoding succeeds.
    return FromSurface(IMG_Load_RW(rw, 1), error);
}

bool Texture::SavePng(const std::filesystem::path& file, std::string& error) const {
    if (width_ == 0 || height_ == 0) {
        error = "an empty picture cannot be saved";
        return false;
    }
    // The surface borrows the texture's own pixels, so freeing it leaves them in place.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(
        const_cast<std::uint8_t*>(pixels_.data()), width_, height_, 32, width_ * 4, SDL_PIXELFORMAT_RGBA32);
    if (!surface) {
        error = SDL_GetError();
        return false;
    }
    int rc = IMG_SavePNG(surface, file.string().c_str());
    SDL_FreeSurface(surface);
    if (rc != 0) error = file.string() + ": " + IMG_GetError();
    return rc == 0;
}

Color Texture::GetPixel(int x, int y) const {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return Color::Clear();
    const std::uint8_t* p = &pixels_[(static_cast<std::size_t>(y) * width_ + x) * 4];
    return {p[0] / 255.f, p[1] / 255.f, p[2] / 255.f, p[3] / 255.f};
}

void Texture::SetPixel(int x, int y, Color c) {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
    std::uint8_t* p = &pixels_[(static_cast<std::size_t>(y) * width_ + x) * 4];
    p[0] = ToByte(c.r);
    p[1] = ToByte(c.g);
    p[2] = ToByte(c.b);
    p[3] = ToByte(c.a);
}

void Texture::Fill(Color c) {
    for (int y = 0; y < height_; ++y)
        for (int x = 0; x < width_; ++x) SetPixel(x, y, c);
}

}  // namespace Platform
