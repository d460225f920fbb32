#include "ui/UiComponents.h"

#include "ui/KivLocaleText.h"
#include "ui/ZLocale.h"
#include "ui/ZLocaleSystem.h"

namespace Zorvel {

void RegisterUiComponents(Platform::ComponentRegistry& registry) {
    registry.Add<ZLocale>();
    registry.Add<ZLocaleSystem>();
    registry.Add<Kiv::KivLocaleText>();
}

}  // namespace Zorvel
