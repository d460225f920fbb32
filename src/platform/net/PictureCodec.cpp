/*
 * Converts between encoded picture bytes and textures, using Texture for decoding and SDL_image
 * for encoding. Both encoders go through one template, which wraps the pixels in an SDL surface
 * and passes a custom stream to the given save function. That stream writes straight into the
 * caller's vector, so no temporary file is needed. Failures come back as null or false with an
 * error text. A separate check looks at the first bytes only and decodes nothing.
 */
#include "platform/net/PictureCodec.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <string_view>

#include "platform/resources/Texture.h"

namespace Platform {

namespace {

// An SDL stream that writes into a growing byte vector.
struct MemoryWriter {
    // A reference, so the vector and this writer must both outlive the stream that points to them.
    std::vector<std::uint8_t>& bytes;
    std::size_t at = 0;

    static MemoryWriter& Of(SDL_RWops* rw) { return *static_cast<MemoryWriter*>(rw->hidden.unknown.data1); }

    static Sint64 Size(SDL_RWops* rw) { return static_cast<Sint64>(Of(rw).bytes.size()); }
    // Positions beyond the end are allowed and do not grow the vector; the next Write does.
    static Sint64 Seek(SDL_RWops* rw, Sint64 offset, int whence) {
        MemoryWriter& w = Of(rw);
        Sint64 base = whence == RW_SEEK_SET   ? 0
                      : whence == RW_SEEK_CUR ? static_cast<Sint64>(w.at)
                                              : static_cast<Sint64>(w.bytes.size());
        Sint64 to = base + offset;
        if (to < 0) return SDL_SetError("seek before the start");
        w.at = static_cast<std::size_t>(to);
        return to;
    }
    // Reports that nothing was read, as the stream is for writing only.
    static size_t Read(SDL_RWops*, void*, size_t, size_t) { return 0; }
    static size_t Write(SDL_RWops* rw, const void* data, size_t size, size_t count) {
        MemoryWriter& w = Of(rw);
        std::size_t n = size * count;
        // Grows only when the write passes the end. With 4 bytes held and at = 10, writing 3
        // resizes to 13 and leaves bytes 4 to 9 zero; writing inside the existing bytes overwrites
        // them and keeps the size.
        if (w.bytes.size() < w.at + n) w.bytes.resize(w.at + n);
        std::memcpy(w.bytes.data() + w.at, data, n);
        w.at += n;
        // SDL expects the number of objects written, not of bytes.
        return count;
    }
    // Frees the stream structure only; the bytes belong to the caller and stay.
    static int Close(SDL_RWops* rw) {
        SDL_FreeRW(rw);
        return 0;
    }
};

SDL_RWops* OpenWriter(MemoryWriter& writer) {
    SDL_RWops* rw = SDL_AllocRW();
    if (!rw) return nullptr;
    rw->size = &MemoryWriter::Size;
    rw->seek = &MemoryWriter::Seek;
    rw->read = &MemoryWriter::Read;
    rw->write = &MemoryWriter::Write;
    rw->close = &MemoryWriter::Close;
    rw->type = SDL_RWOPS_UNKNOWN;
    rw->hidden.unknown.data1 = &writer;
    return rw;
}

// Runs `save(surface, stream)` on a surface over the picture's pixels, writing into `out`.
template <typename Save>
bool Encode(const Texture& picture, std::vector<std::uint8_t>& out, std::string& error, Save save) {
    // This early failure leaves out as it was, whereas a failure during saving empties it.
    if (picture.Width() == 0 || picture.Height() == 0) {
        error = "an empty picture cannot be encoded";
        return false;
    }
    // The surface borrows the pixels without copying them, so the picture must stay alive until it
    // is freed. SDL takes a non-const pointer, hence the cast. Rows are tightly packed at four
    // bytes a pixel: a width of 3 gives a pitch of 12.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(
        const_cast<std::uint8_t*>(picture.Pixels().data()), picture.Width(), picture.Height(), 32,
        picture.Width() * 4, SDL_PIXELFORMAT_RGBA32);
    if (!surface) {
        error = SDL_GetError();
        return false;
    }
    out.clear();
    MemoryWriter writer{out};
    SDL_RWops* rw = OpenWriter(writer);
    // The save function must close the stream, as nothing here frees it afterwards.
    int rc = rw ? save(surface, rw) : -1;
    SDL_FreeSurface(surface);
    // A save that reports success but wrote nothing counts as a failure as well.
    if (rc != 0 || out.empty()) {
        error = rw ? IMG_GetError() : SDL_GetError();
        if (error.empty()) error = "the picture could not be encoded";
        out.clear();
        return false;
    }
    return true;
}

bool StartsWith(const std::string& bytes, std::string_view prefix) {
    return bytes.size() >= prefix.size() && std::string_view(bytes).substr(0, prefix.size()) == prefix;
}

}  // namespace

// Returns null on failure. A texture that decodes but has a zero width or height is refused too,
// so callers need not test for it.
std::shared_ptr<Texture> PictureCodec::Decode(const std::string& bytes, std::string& error) {
    if (bytes.empty()) {
        error = "the picture is empty";
        return nullptr;
    }
    std::vector<std::uint8_t> data(bytes.begin(), bytes.end());
    auto picture = Texture::FromEncoded(data, error);
    if (picture && (picture->Width() == 0 || picture->Height() == 0)) {
        error = "the picture has no pixels";
        return nullptr;
    }
    return picture;
}

bool PictureCodec::EncodePng(const Texture& picture, std::vector<std::uint8_t>& out, std::string& error) {
    // The stream is freed by the save itself.
    return Encode(picture, out, error,
                  [](SDL_Surface* s, SDL_RWops* rw) { return IMG_SavePNG_RW(s, rw, 1); });
}

// The quality is handed to SDL_image unchanged, without a range check here.
bool PictureCodec::EncodeJpeg(const Texture& picture, std::vector<std::uint8_t>& out, std::string& error,
                              int quality) {
    return Encode(picture, out, error,
                  [quality](SDL_Surface* s, SDL_RWops* rw) { return IMG_SaveJPG_RW(s, rw, 1, quality); });
}

// A match on the leading bytes is only a hint: a truncated or damaged picture still passes, and
// Decode gives the real answer.
bool PictureCodec::LooksLikePicture(const std::string& bytes) {
    static constexpr std::array<std::string_view, 5> signatures{std::string_view("\x89PNG\r\n\x1a\n", 8),
                                                                "\xFF\xD8\xFF", "GIF8", "BM", "RIFF"};
    return std::any_of(signatures.begin(), signatures.end(),
                       [&bytes](std::string_view s) { return StartsWith(bytes, s); });
}

}  // namespace Platform
