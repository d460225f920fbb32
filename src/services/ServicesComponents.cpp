/*
 * Adds the service layer's component types to the registry in one call, after those of the UI
 * layer. A new component of this layer needs two changes here: the include of its header and a
 * line that adds it.
 */
#include "services/ServicesComponents.h"

#include "services/KPAnalyticsSystem.h"
#include "services/KPSettings.h"
#include "services/KivAnalyticsProvider.h"
#include "services/KivAnalyticsSystem.h"
#include "services/KivAspectScaler.h"
#include "services/KivCharacter.h"
#include "services/KivFitToParent.h"
#include "services/KivHudRateUs.h"
#include "services/KivIntroController.h"
#include "services/KivLogger.h"
#include "services/KivParentalGate.h"
#include "services/KivParentalGateKey.h"
#include "services/KivReviewSystem.h"
#include "services/KivSRAnchorToCamera.h"
#include "services/KivSRFitToCamera.h"
#include "services/KivSceneLoader.h"
#include "services/KivServerSystem.h"
#include "services/KivSettings.h"
#include "services/KivSettingsBtnLanguage.h"
#include "services/KivSettingsBtnToggle.h"
#include "services/KivSettingsView.h"
#include "services/ZScaleFitCanvas.h"
#include "ui/UiComponents.h"

namespace Kiv {

void RegisterServicesComponents(Platform::ComponentRegistry& registry) {
    // The layers this one stands on first, so one call registers every type its scenes can use.
    Zorvel::RegisterUiComponents(registry);
    registry.Add<KivAnalyticsSystem>();
    registry.Add<KPAnalyticsSystem>();
    registry.Add<KivAnalyticsProvider>();
    registry.Add<KivReviewSystem>();
    registry.Add<KivHudRateUs>();
    registry.Add<KivSettings>();
    registry.Add<KPSettings>();
    // The settings panel is built from KivSettings and these three types. KivSettings reaches the
    // view through a field, the view reaches its switches through fields and finds the language
    // buttons among its children, so a scene with the whole panel needs all four registered.
    registry.Add<KivSettingsView>();
    registry.Add<KivSettingsBtnToggle>();
    registry.Add<KivSettingsBtnLanguage>();
    registry.Add<KivIntroController>();
    registry.Add<KivSceneLoader>();
    registry.Add<KivServerSystem>();
    registry.Add<KivAspectScaler>();
    registry.Add<KivFitToParent>();
    registry.Add<KivSRAnchorToCamera>();
    registry.Add<KivSRFitToCamera>();
    // Declared in Zorvel::UI rather than Kiv, hence the qualified name.
    registry.Add<Zorvel::UI::ZScaleFitCanvas>();
    registry.Add<KivCharacter>();
    registry.Add<KivLogger>();
    registry.Add<KivParentalGate>();
    registry.Add<KivParentalGateKey>();
}

}  // namespace Kiv
