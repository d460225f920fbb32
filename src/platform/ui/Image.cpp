/*
 * Works out a picture's natural size and the area it covers in its rectangle.
 */
#include "platform/ui/Image.h"

#include "platform/scene/RectTransform.h"

namespace Platform {

Vec2 Image::NativeSize() const {
    if (!sprite) return {};
    // A 200 pixel wide sprite at 200 pixels per unit is 100 UI units wide.
    return sprite->PixelSize() * (Sprite::DefaultPixelsPerUnit / sprite->PixelsPerUnit());
}

void Image::SetNativeSize() {
    if (RectTransform* rt = GetRectTransform(); rt && sprite) rt->SetSize(NativeSize());
}

Rect Image::DrawRect() const {
    RectTransform* rt = GetRectTransform();
    if (!rt) return {};
    Rect r = rt->LocalRect();
    Vec2 native = NativeSize();
    if (!preserveAspect || native.x <= 0 || native.y <= 0 || r.width <= 0 || r.height <= 0) return r;
    // The smaller ratio makes both sides fit: a 100x100 sprite in a 300x100 rectangle stays
    // 100x100, centred.
    float scale = std::min(r.width / native.x, r.height / native.y);
    Vec2 size = native * scale;
    Vec2 center = r.Center();
    return {center.x - size.x / 2, center.y - size.y / 2, size.x, size.y};
}

}  // namespace Platform
