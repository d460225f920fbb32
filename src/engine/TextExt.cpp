/*
 * Copies values into a text's r, g, b, a; channels past the span's end keep theirs, and extras are
 * ignored.
 */
#include "engine/TextExt.h"

namespace Zorvel {

void TextExt::SetColor(Platform::Text& text, std::span<const float> rgba) {
    float* channels[] = {&text.color.r, &text.color.g, &text.color.b, &text.color.a};
    for (std::size_t i = 0; i < rgba.size() && i < 4; ++i) *channels[i] = rgba[i];
}

}  // namespace Zorvel
