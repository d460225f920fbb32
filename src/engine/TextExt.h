#pragma once

#include <span>

#include "platform/ui/Text.h"

namespace Zorvel {

class TextExt {
public:
    // The first channels r, g, b, a, as many as given.
    static void SetColor(Platform::Text& text, std::span<const float> rgba);
    // Not clamped.
    static void SetAlpha(Platform::Text& txt, float alpha) { txt.color.a = alpha; }
    static float Alpha(const Platform::Text& txt) { return txt.color.a; }
};

}  // namespace Zorvel
