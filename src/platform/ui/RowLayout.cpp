/*
 * Places the children in two passes: the first sums their scaled widths, the second walks from the
 * left edge and sets each x.
 */
#include "platform/ui/RowLayout.h"

#include <cmath>
#include <vector>

#include "platform/scene/RectTransform.h"
#include "platform/scene/SceneObject.h"

namespace Platform {

void RowLayout::Layout() {
    std::vector<RectTransform*> items;
    float total = 0;
    for (const auto& child : Object().Children()) {
        auto* rt = dynamic_cast<RectTransform*>(&child->GetTransform());
        if (!rt || !child->IsActiveSelf()) continue;
        total += rt->Size().x * std::fabs(rt->LocalScale().x);
        items.push_back(rt);
    }
    if (items.empty()) return;
    total += spacing * static_cast<float>(items.size() - 1);
    float left = -total / 2;
    for (RectTransform* rt : items) {
        float width = rt->Size().x * std::fabs(rt->LocalScale().x);
        // Widths 100 and 50 with spacing 10 total 160, so left starts at -80; middle pivots land
        // at -30 and 55.
        rt->anchoredPosition.x = left + width * rt->pivot.x;
        left += width + spacing;
    }
}

}  // namespace Platform
