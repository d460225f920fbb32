#pragma once

#include <span>

#include "platform/math/Vec.h"
#include "platform/ui/Image.h"

namespace Zorvel {

// Helpers on UI images; the setters return the image. Positions are anchored positions and sizes are
// the rectangle's, as for RectTransformExtensions; an image not on a UI rectangle has neither.
class ImageExtensions {
public:
    using Image = Platform::Image;
    using Vec2 = Platform::Vec2;

    static Image& SetColor(Image& img, Platform::Color color);
    // The first channels r, g, b, a, as many as given.
    static Image& SetColor(Image& img, std::span<const float> rgba);
    // Clamped to [0, 1].
    static Image& SetAlpha(Image& img, float alpha);
    static Image& AddAlpha(Image& img, float delta) { return SetAlpha(img, img.color.a + delta); }
    static float Alpha(const Image& img) { return img.color.a; }

    static Vec2 Pos(const Image& img);
    static Image& SetPos(Image& img, Vec2 pos);
    static Image& SetScale(Image& img, Vec2 scale);
    static Image& SetScale(Image& img, float scale) { return SetScale(img, Vec2(scale, scale)); }
    static float Rotation(const Image& img);
    static Image& SetRotation(Image& img, float angle);
    // Keeps the world placement.
    static Image& SetParent(Image& img, Platform::SceneObject* parent);

    static float Width(const Image& img);
    static Image& SetWidth(Image& img, float width);
    static float Height(const Image& img);
    static Image& SetHeight(Image& img, float height);
    // The sprite's native size times multiplier.
    static Image& SetNativeSizeWithMul(Image& img, float multiplier);
    // The native size, scaled down so that the larger side equals maxSize when it is larger.
    static Image& SetMaxSize(Image& img, float maxSize);
    // Alpha 1, rotation 0, scale 1.
    static Image& Normalize(Image& img);
};

}  // namespace Zorvel
