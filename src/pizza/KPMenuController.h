#pragma once

#include <string_view>

#include "engine/ISceneController.h"
#include "pizza/KPMenuScreenMain.h"
#include "pizza/KPMoreGames.h"
#include "platform/render/Camera.h"
#include "platform/scene/Component.h"
#include "services/KivHudRateUs.h"

namespace Zorvel::Core {
class ZEngine;
}
namespace Zorvel::Tasks {
class ZTaskQueue;
}
namespace Zorvel::TwoDee {
class ZParticlePool;
}
namespace Zorvel::Audio {
class ZSfxManager;
}

namespace Kiv {
class KPAnalyticsSystem;
}

namespace Kiv::Pizza {

// The scene controller of the menu: it starts the fly-in pictures and the play button, the rate-us
// button and the more-games panel, and leaves for the game when play is tapped.
class KPMenuController : public Platform::Component, public Zorvel::Core::ISceneController {
    PLATFORM_COMPONENT(KPMenuController, Platform::Component)

    Platform::Camera* renderCamera = nullptr;
    KPMenuScreenMain* screenMain = nullptr;
    KivHudRateUs* btnRateUs = nullptr;
    KPMoreGames* btnMoreGames = nullptr;

    static void Fields(Platform::FieldList<KPMenuController>& f) {
        f.Add("renderCamera", &KPMenuController::renderCamera);
        f.Add("screenMain", &KPMenuController::screenMain);
        f.Add("btnRateUs", &KPMenuController::btnRateUs);
        f.Add("btnMoreGames", &KPMenuController::btnMoreGames);
    }

    Zorvel::Core::ISceneStarter* SceneStarter() const { return _sceneStarter; }
    Zorvel::Core::ZEngine* Engine() const;
    Zorvel::TwoDee::ZParticlePool* ParticlePool() const { return _particlePool; }
    Zorvel::Audio::ZSfxManager* Sfx() const { return _sfx; }

    void InitSceneController(Zorvel::Core::ISceneStarter& sceneStarter) override;
    void UpdateSceneController(float dt) override;

    // Plays the tap and loads the game scene through the engine's scene loader.
    void ToSceneGame();

    // Plays a sound effect by id; an empty id or a missing manager plays nothing.
    void PlaySound(std::string_view id) const;

private:
    void InitLabels();

    Zorvel::Core::ISceneStarter* _sceneStarter = nullptr;
    Zorvel::TwoDee::ZParticlePool* _particlePool = nullptr;
    Zorvel::Audio::ZSfxManager* _sfx = nullptr;
    Zorvel::Tasks::ZTaskQueue* _sceneLoader = nullptr;
    KPAnalyticsSystem* _analytics = nullptr;
};

}  // namespace Kiv::Pizza
