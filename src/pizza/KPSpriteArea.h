#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/math/Vec.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/resources/Sprite.h"

namespace Kiv::Pizza {

// Where a sprite renderer's picture is drawn, to the nearest few pixels: the picture's alpha, drawn small
// once for each picture the renderer shows, answers whether a world point lies on the opaque part. So a
// star-shaped pizza takes toppings on its points and not in the gaps between them.
class KPSpriteArea {
public:
    // The alpha that counts as covered.
    static constexpr std::uint8_t Covered = 128;
    // The longer side of the small drawing, in pixels.
    static constexpr int Resolution = 96;

    // A renderer without a picture covers everything; one whose picture cannot be drawn, its box.
    bool Contains(const Platform::SpriteRenderer& sr, Platform::Vec2 world);

private:
    void Draw(const std::shared_ptr<Platform::Sprite>& picture);

    std::shared_ptr<Platform::Sprite> _sprite;
    std::vector<std::uint8_t> _alpha;  // rows from the top
    int _width = 0;
    int _height = 0;
};

}  // namespace Kiv::Pizza
