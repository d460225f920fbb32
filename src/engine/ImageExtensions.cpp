/*
 * Reads and changes an image's colour, rectangle and transform, with setters that return the image
 * so calls can be chained. Size changes pass through Resize, which needs a rectangle: without one,
 * sizes and positions read as zero and writes to them are ignored. Scale, rotation and parent go
 * through the transform or the scene object instead.
 */
#include "engine/ImageExtensions.h"

#include <algorithm>

#include "engine/TransformExt.h"
#include "engine/Vector2Ext.h"
#include "platform/scene/RectTransform.h"
#include "platform/scene/SceneObject.h"

namespace Zorvel {

namespace {

// Channels past the end of the span keep their present value: two floats change r and g only.
// Items after the fourth are ignored.
void SetChannels(Platform::Color& color, std::span<const float> rgba) {
    float* channels[] = {&color.r, &color.g, &color.b, &color.a};
    for (std::size_t i = 0; i < rgba.size() && i < 4; ++i) *channels[i] = rgba[i];
}

void Resize(Platform::Image& img, Platform::Vec2 size) {
    if (auto* rt = img.GetRectTransform()) rt->SetSize(size);
}

Platform::Vec2 SizeOf(const Platform::Image& img) {
    const auto* rt = img.GetRectTransform();
    return rt ? rt->Size() : Platform::Vec2();
}

}  // namespace

Platform::Image& ImageExtensions::SetColor(Image& img, Platform::Color color) {
    img.color = color;
    return img;
}

Platform::Image& ImageExtensions::SetColor(Image& img, std::span<const float> rgba) {
    SetChannels(img.color, rgba);
    return img;
}

Platform::Image& ImageExtensions::SetAlpha(Image& img, float alpha) {
    img.color.a = std::clamp(alpha, 0.f, 1.f);
    return img;
}

Platform::Vec2 ImageExtensions::Pos(const Image& img) {
    const auto* rt = img.GetRectTransform();
    return rt ? rt->anchoredPosition : Vec2();
}

Platform::Image& ImageExtensions::SetPos(Image& img, Vec2 pos) {
    if (auto* rt = img.GetRectTransform()) rt->anchoredPosition = pos;
    return img;
}

Platform::Image& ImageExtensions::SetScale(Image& img, Vec2 scale) {
    TransformExt::Scale(img.GetTransform(), scale);
    return img;
}

float ImageExtensions::Rotation(const Image& img) {
    return TransformExt::Rotation(img.GetTransform());
}

Platform::Image& ImageExtensions::SetRotation(Image& img, float angle) {
    TransformExt::SetRotation(img.GetTransform(), angle);
    return img;
}

Platform::Image& ImageExtensions::SetParent(Image& img, Platform::SceneObject* parent) {
    img.Object().SetParent(parent, true);
    return img;
}

float ImageExtensions::Width(const Image& img) {
    return SizeOf(img).x;
}
float ImageExtensions::Height(const Image& img) {
    return SizeOf(img).y;
}

Platform::Image& ImageExtensions::SetWidth(Image& img, float width) {
    // Resize sets both sides at once, so the present height is read and passed back to keep it.
    Resize(img, {width, Height(img)});
    return img;
}

Platform::Image& ImageExtensions::SetHeight(Image& img, float height) {
    Resize(img, {Width(img), height});
    return img;
}

Platform::Image& ImageExtensions::SetNativeSizeWithMul(Image& img, float multiplier) {
    // Starts from the native size, not the present one, so repeated calls do not compound: a
    // multiplier of 2 applied twice still gives double the native size.
    Resize(img, img.NativeSize() * multiplier);
    return img;
}

Platform::Image& ImageExtensions::SetMaxSize(Image& img, float maxSize) {
    Resize(img, Vector2Ext::AspectRatio(img.NativeSize(), maxSize));
    return img;
}

// The r, g and b channels, the position and the size are left as they are.
Platform::Image& ImageExtensions::Normalize(Image& img) {
    img.color.a = 1;
    TransformExt::SetRotation(img.GetTransform(), 0);
    img.GetTransform().SetLocalScale({1, 1, 1});
    return img;
}

}  // namespace Zorvel
