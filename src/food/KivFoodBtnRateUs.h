#pragma once

#include "food/KivFoodGameButton.h"

namespace Kiv {
class KivAnalyticsSystem;
}

namespace Kiv::Food {

// The rate-us button of a food game: a tap (after the tap sound) sends "rate_us" and opens the app's
// page in the platform's store.
class KivFoodBtnRateUs : public KivFoodGameButton {
    PLATFORM_COMPONENT(KivFoodBtnRateUs, KivFoodGameButton)

    void InitGameObject(KivFoodGameController& gc) override;

private:
    void Open();

    KivAnalyticsSystem* _analytics = nullptr;
};

}  // namespace Kiv::Food
