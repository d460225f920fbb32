/*
 * Fills a component registry with the types that scenes of this layer can name: first the input
 * and audio layers' own registrations, then the locale, screen, alert and HUD types, and last the
 * controller of the widget tour. The function keeps no state of its own; its whole result goes
 * into the registry passed in.
 */
#include "ui/UiComponents.h"

#include "audio/AudioComponents.h"
#include "input/InputComponents.h"
#include "ui/KivFadeScreen.h"
#include "ui/KivHudBullet.h"
#include "ui/KivHudBulletContainer.h"
#include "ui/KivHudCarousel.h"
#include "ui/KivHudPressToTap.h"
#include "ui/KivHudPressToTapUI.h"
#include "ui/KivHudProgress.h"
#include "ui/KivHudProgressContainer.h"
#include "ui/KivHudScrollGroup.h"
#include "ui/KivHudTutorFinger.h"
#include "ui/KivLocaleText.h"
#include "ui/KivScreenBase.h"
#include "ui/KivUIAlertView.h"
#include "ui/KivUIPopConfirm.h"
#include "ui/KivWidgetsCarouselItem.h"
#include "ui/KivWidgetsController.h"
#include "ui/ZAlertSystem.h"
#include "ui/ZLocale.h"
#include "ui/ZLocaleSystem.h"
#include "ui/ZScreen.h"
#include "ui/ZScreenManager.h"

namespace Zorvel {

void RegisterUiComponents(Platform::ComponentRegistry& registry) {
    // The layers this one stands on first, so one call registers every type its scenes can use.
    Zorvel::RegisterInputComponents(registry);
    Zorvel::RegisterAudioComponents(registry);
    // ZLocaleSystem derives from ZLocale, yet both have a line here, because each declares itself
    // as a component type of its own.
    registry.Add<ZLocale>();
    registry.Add<ZLocaleSystem>();
    registry.Add<Kiv::KivLocaleText>();
    registry.Add<Kiv::KivHudTutorFinger>();
    registry.Add<Kiv::KivHudScrollGroup>();
    registry.Add<UI::ZScreen>();
    registry.Add<UI::ZScreenManager>();
    registry.Add<Kiv::KivScreenBase>();
    registry.Add<UI::ZAlertSystem>();
    registry.Add<Kiv::KivUIPopConfirm>();
    registry.Add<Kiv::KivHudPressToTap>();
    registry.Add<Kiv::KivHudPressToTapUI>();
    registry.Add<Kiv::KivHudProgress>();
    registry.Add<Kiv::KivHudProgressContainer>();
    registry.Add<Kiv::KivHudBullet>();
    registry.Add<Kiv::KivHudBulletContainer>();
    registry.Add<Kiv::KivHudCarousel>();
    registry.Add<Kiv::KivFadeScreen>();
    registry.Add<Kiv::KivUIAlertView>();
    registry.Add<Kiv::KivWidgetsCarouselItem>();
    // The Tab and SpriteModel records inside this controller have no line here: they are plain
    // structs described by their Fields functions, not components.
    registry.Add<Kiv::KivWidgetsController>();
}

}  // namespace Zorvel
