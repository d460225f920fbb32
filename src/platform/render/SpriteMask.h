#pragma once

#include <memory>

#include "platform/render/Bounds.h"
#include "platform/resources/Sprite.h"
#include "platform/scene/Component.h"

namespace Platform {

// An area shaped like its sprite (where the sprite's alpha is above `alphaCutoff`), drawn nowhere
// itself: renderers that are visible inside or outside masks are clipped by it. By default it acts on
// every renderer; with a custom range only on those whose sorting order is above `backSortingOrder`
// and at most `frontSortingOrder`. A mask inside a sorting group acts only on that group's renderers.
class SpriteMask : public Component {
    PLATFORM_COMPONENT(SpriteMask, Component)

    static void Fields(FieldList<SpriteMask>& f) {
        f.Add("sprite", &SpriteMask::sprite);
        f.Add("alphaCutoff", &SpriteMask::alphaCutoff);
        f.Add("isCustomRangeActive", &SpriteMask::isCustomRangeActive);
        f.Add("frontSortingOrder", &SpriteMask::frontSortingOrder);
        f.Add("backSortingOrder", &SpriteMask::backSortingOrder);
    }

    std::shared_ptr<Sprite> sprite;
    float alphaCutoff = 0.2f;
    bool isCustomRangeActive = false;
    int frontSortingOrder = 0;
    int backSortingOrder = 0;

    bool AffectsSortingOrder(int sortingOrder) const {
        return !isCustomRangeActive || (sortingOrder > backSortingOrder && sortingOrder <= frontSortingOrder);
    }
    Rect LocalRect() const { return sprite ? sprite->LocalRect() : Rect{}; }
    Platform::Bounds Bounds() const;
};

}  // namespace Platform
