#include "ui/UiComponents.h"

#include "audio/AudioComponents.h"
#include "input/InputComponents.h"
#include "ui/KivHudScrollGroup.h"
#include "ui/KivHudTutorFinger.h"
#include "ui/KivLocaleText.h"
#include "ui/ZLocale.h"
#include "ui/ZLocaleSystem.h"

namespace Zorvel {

void RegisterUiComponents(Platform::ComponentRegistry& registry) {
    // The layers this one stands on first, so one call registers every type its scenes can use.
    Zorvel::RegisterInputComponents(registry);
    Zorvel::RegisterAudioComponents(registry);
    registry.Add<ZLocale>();
    registry.Add<ZLocaleSystem>();
    registry.Add<Kiv::KivLocaleText>();
    registry.Add<Kiv::KivHudTutorFinger>();
    registry.Add<Kiv::KivHudScrollGroup>();
}

}  // namespace Zorvel
