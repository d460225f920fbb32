#pragma once

#include <GLES2/gl2.h>

#include <cstdint>
#include <map>
#include <string>
#include <unordered_map>

#include "platform/ui/Text.h"

typedef struct _TTF_Font TTF_Font;

namespace Platform {

// Texts rasterised with SDL2_ttf, white on clear (the vertex colour tints them), one texture per
// distinct text, size, wrap width and alignment; kept while they are drawn and dropped when unused.
class TextTextures {
public:
    struct Rendered {
        GLuint texture = 0;
        int width = 0, height = 0;
        std::uint64_t lastUsed = 0;
    };
    struct Request {
        const Font* font = nullptr;
        int pixelSize = 0;
        std::string text;
        int wrapWidth = 0;  // pixels; 0 does not wrap
        TextAnchor alignment = TextAnchor::MiddleCenter;
        float lineSpacing = 1;
    };

    TextTextures();
    ~TextTextures();
    TextTextures(const TextTextures&) = delete;
    TextTextures& operator=(const TextTextures&) = delete;

    // None for an empty text or a font that cannot be opened (reported once).
    const Rendered* Get(const Request& request);
    // Drops texts not drawn in the last few frames.
    void EndFrame();

private:
    TTF_Font* Open(const Font& font, int pixelSize);
    bool Render(const Request& request, Rendered& out);

    bool initialised_ = false;
    std::map<std::pair<std::string, int>, TTF_Font*> fonts_;
    std::unordered_map<std::string, Rendered> texts_;
    std::uint64_t frame_ = 0;
};

}  // namespace Platform
