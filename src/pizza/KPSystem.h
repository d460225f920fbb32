#pragma once

#include "food/KivFoodSystem.h"

namespace Zorvel::Audio {
class ZSfxManager;
class ZBgmManager;
}  // namespace Zorvel::Audio

namespace Kiv::Pizza {

// The pizza game's own engine system: the food system, plus the two audio managers. At start it turns
// both volumes up to 1; the settings system writes the same volumes from the saved switches in its own
// StartSystem, so whichever of the two starts later decides what is heard after launch.
class KPSystem : public Food::KivFoodSystem {
    PLATFORM_COMPONENT(KPSystem, Food::KivFoodSystem)

    Zorvel::Audio::ZSfxManager* SfxManager() const { return _sfxManager; }
    Zorvel::Audio::ZBgmManager* BgmManager() const { return _bgmManager; }

    void StartSystem(Zorvel::Core::ZEngine& engine) override;

private:
    Zorvel::Audio::ZSfxManager* _sfxManager = nullptr;
    Zorvel::Audio::ZBgmManager* _bgmManager = nullptr;
};

}  // namespace Kiv::Pizza
