#pragma once

#include "platform/scene/Component.h"

namespace Kiv::Food {

// A marker on objects that scroll with a food-game panel; it has no behaviour of its own.
class KivFoodGameScrollable : public Platform::Component {
    PLATFORM_COMPONENT(KivFoodGameScrollable, Platform::Component)
};

}  // namespace Kiv::Food
