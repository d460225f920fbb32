#pragma once

#include "services/KivAnalyticsSystem.h"

namespace Kiv {

// The pizza game's analytics system; it adds nothing, so it answers for KivAnalyticsSystem as well.
class KPAnalyticsSystem : public KivAnalyticsSystem {
    PLATFORM_COMPONENT(KPAnalyticsSystem, KivAnalyticsSystem)
};

}  // namespace Kiv
