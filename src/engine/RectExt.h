#pragma once

#include "platform/math/Vec.h"

namespace Zorvel {

class RectExt {
public:
    // Whether the rectangles overlap; rectangles that only share an edge do not.
    static bool Intersects(const Platform::Rect& a, const Platform::Rect& b) {
        return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
    }
};

}  // namespace Zorvel
