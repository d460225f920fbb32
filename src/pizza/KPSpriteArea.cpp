/*
 * Tests a world point against a picture's shape by turning it into the renderer's local space and
 * then into a pixel of a small cached alpha map. Contains rejects points outside the box before it
 * looks at the picture, and calls Draw only when the renderer shows another picture than the one
 * held. The cache holds a single picture, so sharing one instance between renderers with different
 * pictures redraws at each switch.
 */
#include "pizza/KPSpriteArea.h"

#include <algorithm>
#include <cmath>

#include "platform/render/PictureRasteriser.h"
#include "platform/scene/Transform.h"

namespace Kiv::Pizza {

bool KPSpriteArea::Contains(const Platform::SpriteRenderer& sr, Platform::Vec2 world) {
    if (!sr.sprite) return true;
    Platform::Rect rect = sr.LocalRect();
    Platform::Vec2 local = sr.GetTransform().InverseTransformPoint({world, 0}).XY();
    if (!rect.Contains(local) || rect.width <= 0 || rect.height <= 0) return false;
    if (sr.sprite != _sprite) Draw(sr.sprite);
    if (_alpha.empty()) return true;
    // The local rectangle already has the flips in it; the picture's rows run from the top.
    float u = (local.x - rect.x) / rect.width, v = (local.y - rect.y) / rect.height;
    if (sr.flipX) u = 1 - u;
    if (sr.flipY) v = 1 - v;
    // A point on the right edge has u = 1, which would give column 96 of 96; the clamp makes it
    // 95, the last one.
    int x = std::clamp(static_cast<int>(u * static_cast<float>(_width)), 0, _width - 1);
    int y = std::clamp(static_cast<int>((1 - v) * static_cast<float>(_height)), 0, _height - 1);
    return _alpha[static_cast<std::size_t>(y * _width + x)] >= Covered;
}

// A picture that cannot be drawn is not tried again: it covers its box.
void KPSpriteArea::Draw(const std::shared_ptr<Platform::Sprite>& picture) {
    _sprite = picture;
    _alpha.clear();
    const Platform::Sprite& sprite = *picture;
    Platform::Vec2 size = sprite.PixelSize();
    if (size.x <= 0 || size.y <= 0) return;
    // A 200 by 100 picture gets scale 0.48 and is drawn 96 by 48. The lower limit of 1 below keeps
    // a very thin picture from rounding to no pixels.
    float scale = static_cast<float>(Resolution) / std::max(size.x, size.y);
    Platform::PictureRasteriser::Job job;
    job.file = sprite.File();
    job.vector = sprite.IsVector();
    job.width = std::max(1, static_cast<int>(std::lround(size.x * scale)));
    job.height = std::max(1, static_cast<int>(std::lround(size.y * scale)));
    Platform::PictureRasteriser::Result drawn = Platform::PictureRasteriser::Rasterise(job);
    if (!drawn.error.empty() || drawn.width <= 0 || drawn.height <= 0) return;
    _width = drawn.width;
    _height = drawn.height;
    _alpha.resize(static_cast<std::size_t>(_width * _height));
    // Four bytes a pixel, with alpha last.
    for (std::size_t i = 0; i < _alpha.size(); ++i) _alpha[i] = drawn.pixels[i * 4 + 3];
}

}  // namespace Kiv::Pizza
