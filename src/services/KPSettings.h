#pragma once

#include "engine/ZEngine.h"
#include "services/KivSettings.h"

namespace Kiv {

// The pizza game's settings: the settings button is hidden while the scene "Game" is shown.
class KPSettings : public KivSettings {
    PLATFORM_COMPONENT(KPSettings, KivSettings)

    void StartSystem(Zorvel::Core::ZEngine& engine) override;

private:
    void OnChangeScene(const Zorvel::Core::ZEngine::ChangeSceneEv& ev);
};

}  // namespace Kiv
