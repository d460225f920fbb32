#pragma once

#include <array>
#include <memory>
#include <string>
#include <string_view>

#include "platform/ui/Font.h"
#include "platform/ui/Graphic.h"

namespace Platform {

// Where text sits in its rectangle.
enum class TextAnchor {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight
};

template <>
struct EnumNames<TextAnchor> {
    static constexpr std::array<std::string_view, 9> names{"UpperLeft",  "UpperCenter",  "UpperRight",
                                                           "MiddleLeft", "MiddleCenter", "MiddleRight",
                                                           "LowerLeft",  "LowerCenter",  "LowerRight"};
};

// A UI text: UTF-8 `text` in `font` (the game's font when none) at `fontSize` UI units, wrapped at
// word boundaries to the rectangle's width (lines broken at "\n" too) and placed by `alignment`.
class Text : public Graphic {
    PLATFORM_COMPONENT(Text, Graphic)

    static void Fields(FieldList<Text>& f) {
        f.Add("text", &Text::text);
        f.Add("font", &Text::font);
        f.Add("fontSize", &Text::fontSize);
        f.Add("alignment", &Text::alignment);
        f.Add("lineSpacing", &Text::lineSpacing);
    }

    std::string text;
    std::shared_ptr<Font> font;
    int fontSize = 40;
    TextAnchor alignment = TextAnchor::MiddleCenter;
    float lineSpacing = 1;

    // 0, 0.5 or 1 across and up the rectangle for the alignment.
    static float HorizontalFraction(TextAnchor a) {
        return static_cast<float>(static_cast<int>(a) % 3) / 2.f;
    }
    static float VerticalFraction(TextAnchor a) {
        return 1.f - static_cast<float>(static_cast<int>(a) / 3) / 2.f;
    }
};

}  // namespace Platform
