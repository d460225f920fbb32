/*
 * Ties a tap to an analytics event followed by opening the rate-us address; either step is skipped
 * when the system or runtime it needs is absent.
 */
#include "food/KivFoodBtnRateUs.h"

#include "engine/ZEngine.h"
#include "food/KivFoodGameController.h"
#include "platform/app/UrlOpener.h"
#include "platform/scene/Runtime.h"
#include "services/KivAnalyticsSystem.h"
#include "services/KivConstants.h"

namespace Kiv::Food {

void KivFoodBtnRateUs::InitGameObject(KivFoodGameController& gc) {
    KivFoodGameButton::InitGameObject(gc);
    Zorvel::Core::ZEngine* engine = gc.Engine();
    _analytics = engine ? engine->GetSystem<KivAnalyticsSystem>() : nullptr;
    // OnTap replaces earlier listeners, so a later OnTap call on this button would disconnect
    // Open.
    OnTap([this] { Open(); });
}

void KivFoodBtnRateUs::Open() {
    if (_analytics) _analytics->SendTapEvent(KivAnalyticsSystem::RateUsEv);
    if (Platform::Runtime* world = WorldOrCurrent())
        Platform::UrlOpener::Of(*world).Open(KivConstants::RateUsUrl().Get());
}

}  // namespace Kiv::Food
