/*
 * Gathers the menu's services from the engine and the scene starter, then hands itself to the main
 * screen, whose buttons and pictures call back here for sounds, particles and the change of scene.
 * Services are held as plain pointers that may be null, so each use tests its pointer first. Setup
 * comes once through InitSceneController, and the frame step is passed on from there.
 */
#include "pizza/KPMenuController.h"

#include "audio/ZAudioSystem.h"
#include "audio/ZSfxManager.h"
#include "engine/ISceneStarter.h"
#include "engine/ZCoreExt.h"
#include "engine/ZEngine.h"
#include "engine/ZParticlePool.h"
#include "engine/ZTaskQueue.h"
#include "pizza/Constants.h"
#include "pizza/KPMenuScreenMain.h"
#include "pizza/KPMoreGames.h"
#include "platform/scene/Runtime.h"
#include "platform/scene/SceneObject.h"
#include "services/KPAnalyticsSystem.h"
#include "ui/KivLocaleText.h"
#include "ui/ZLocaleSystem.h"

namespace Kiv::Pizza {

Zorvel::Core::ZEngine* KPMenuController::Engine() const {
    return _sceneStarter ? _sceneStarter->Engine() : nullptr;
}

void KPMenuController::InitSceneController(Zorvel::Core::ISceneStarter& sceneStarter) {
    _sceneStarter = &sceneStarter;
    // With no engine these pointers stay null, and the menu still runs, without sounds, tap events
    // or a way into the game.
    if (Zorvel::Core::ZEngine* engine = Engine()) {
        _analytics = engine->GetSystem<KPAnalyticsSystem>();
        _sceneLoader = engine->GetSystem<Zorvel::Tasks::ZTaskQueue>();
        if (auto* audio = engine->GetSystem<Zorvel::Audio::ZAudioSystem>())
            _sfx = audio->GetManager<Zorvel::Audio::ZSfxManager>();
    }
    _particlePool = sceneStarter.GetController<Zorvel::TwoDee::ZParticlePool>();
    InitLabels();
    // The sound manager and particle pool must be in place by now: a fly-in without a delay plays
    // its start sound during this call.
    if (screenMain) screenMain->InitScreen(*this);
    if (btnRateUs) {
        btnRateUs->InitTappable(renderCamera);
        btnRateUs->OnOpen += [this](const std::string&) {
            if (_analytics) _analytics->SendTapEvent(KivAnalyticsSystem::RateUsEv);
        };
    }
    // Init leaves the panel hidden and returns it, so Show can slide it in straight away. It has
    // an Update of its own and gets no step from this controller.
    if (btnMoreGames) btnMoreGames->Init(sceneStarter).Show(true);
}

void KPMenuController::UpdateSceneController(float dt) {
    if (screenMain) screenMain->UpdateScreen(dt);
    if (btnRateUs) btnRateUs->UpdateBtn(dt);
}

void KPMenuController::ToSceneGame() {
    PlaySound(Constants::SfxTap);
    if (_sceneLoader) Zorvel::Core::ZCoreExt::LoadScene(*_sceneLoader, std::string(Constants::SceneGame));
}

void KPMenuController::PlaySound(std::string_view id) const {
    if (_sfx) _sfx->PlaySound(id);
}

// The menu's own labels (title, panel notice) follow the language like every other label; the ones on
// the engine's objects belong to their systems.
void KPMenuController::InitLabels() {
    // Needs both the locale system and the world. The search below passes true to reach labels on
    // inactive objects too, so a label that is switched on later already has its language.
    Zorvel::Core::ZEngine* engine = Engine();
    auto* locale = engine ? engine->GetSystem<Zorvel::ZLocaleSystem>() : nullptr;
    Platform::Runtime* world = Object().World();
    if (!locale || !world) return;
    for (Platform::SceneObject* root : world->Roots()) {
        if (world->SurvivesSceneLoads(root)) continue;
        for (KivLocaleText* label : root->GetComponentsInChildren<KivLocaleText>(true))
            label->InitLocaleText(*locale);
    }
}

}  // namespace Kiv::Pizza
