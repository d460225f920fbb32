#pragma once

#include "platform/scene/Component.h"

namespace Platform {

// Draws every renderer below its object as one layer: the group takes a place in the drawing order by
// its own `sortingOrder` (and its place in the hierarchy), and the renderers inside are ordered among
// themselves. Only an active and enabled group counts.
class SortingGroup : public Component {
    PLATFORM_COMPONENT(SortingGroup, Component)

    static void Fields(FieldList<SortingGroup>& f) { f.Add("sortingOrder", &SortingGroup::sortingOrder); }

    int sortingOrder = 0;
};

}  // namespace Platform
