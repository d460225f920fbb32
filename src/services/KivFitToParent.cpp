#include "services/KivFitToParent.h"

#include <algorithm>
#include <cmath>

#include "engine/TransformExt.h"
#include "platform/scene/RectTransform.h"

namespace Kiv {

void KivFitToParent::Fit() {
    auto* rect = dynamic_cast<Platform::RectTransform*>(&GetTransform());
    auto* parent = rect ? dynamic_cast<Platform::RectTransform*>(rect->Parent()) : nullptr;
    if (!parent) return _report.Skip(*this, "it is not a UI element inside another");
    Platform::Vec2 own = rect->Size();
    if (!(own.x > 0) || !(own.y > 0)) return _report.Skip(*this, "it is laid out with no size");
    Platform::Vec2 room = parent->Size() - Platform::Vec2(offset, offset);
    float scale = std::min(room.x / own.x, room.y / own.y);
    // A parent no larger than the offset (a screen of no size) would turn it inside out.
    if (!(scale > 0) || !std::isfinite(scale)) return _report.Skip(*this, "its parent leaves it no room");
    Zorvel::TransformExt::Scale(*rect, scale);
}

}  // namespace Kiv
