#pragma once

#include <array>
#include <memory>
#include <string_view>

#include "platform/resources/Sprite.h"
#include "platform/ui/Graphic.h"

namespace Platform {

enum class ImageType { Simple, Filled };
enum class FillMethod { Horizontal, Vertical };

template <>
struct EnumNames<ImageType> {
    static constexpr std::array<std::string_view, 2> names{"Simple", "Filled"};
};
template <>
struct EnumNames<FillMethod> {
    static constexpr std::array<std::string_view, 2> names{"Horizontal", "Vertical"};
};

// A UI picture filling its rectangle (a plain colour without a sprite). With preserveAspect the sprite
// keeps its proportions, centred in the rectangle. A Filled image draws only `fillAmount` (0..1) of
// itself, from the left (or bottom; from the other edge with fillOrigin 1).
class Image : public Graphic {
    PLATFORM_COMPONENT(Image, Graphic)

    static void Fields(FieldList<Image>& f) {
        f.Add("sprite", &Image::sprite);
        f.Add("preserveAspect", &Image::preserveAspect);
        f.Add("imageType", &Image::type);  // "type" names the component in scene files
        f.Add("fillMethod", &Image::fillMethod);
        f.Add("fillOrigin", &Image::fillOrigin);
        f.Add("fillAmount", &Image::fillAmount);
    }

    std::shared_ptr<Sprite> sprite;
    bool preserveAspect = false;
    ImageType type = ImageType::Simple;
    FillMethod fillMethod = FillMethod::Horizontal;
    int fillOrigin = 0;
    float fillAmount = 1;

    // The sprite's size in UI units (its pixels at 100 pixels per unit); (0, 0) without a sprite.
    Vec2 NativeSize() const;
    void SetNativeSize();
    // The part of the rectangle (in its own space) that the picture covers, before filling.
    Platform::Rect DrawRect() const;
};

}  // namespace Platform
