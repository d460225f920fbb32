#include "services/ServicesComponents.h"

#include "services/KPAnalyticsSystem.h"
#include "services/KivAnalyticsProvider.h"
#include "services/KivAnalyticsSystem.h"
#include "services/KivReviewSystem.h"

namespace Kiv {

void RegisterServicesComponents(Platform::ComponentRegistry& registry) {
    registry.Add<KivAnalyticsSystem>();
    registry.Add<KPAnalyticsSystem>();
    registry.Add<KivAnalyticsProvider>();
    registry.Add<KivReviewSystem>();
}

}  // namespace Kiv
