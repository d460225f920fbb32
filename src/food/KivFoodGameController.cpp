#include "food/KivFoodGameController.h"

#include <algorithm>

#include "audio/ZAudioSystem.h"
#include "audio/ZSfxManager.h"
#include "engine/ISceneStarter.h"
#include "engine/ZCoreExt.h"
#include "engine/ZEngine.h"
#include "engine/ZParticlePool.h"
#include "engine/ZTaskQueue.h"
#include "food/IGameObject.h"
#include "food/KivFoodGamePageBase.h"
#include "food/KivFoodSystem.h"
#include "platform/core/Log.h"
#include "platform/scene/SceneObject.h"
#include "ui/KivHudTutorFinger.h"

namespace Kiv::Food {

Zorvel::Core::ZEngine* KivFoodGameController::Engine() const {
    return _sceneStarter ? _sceneStarter->Engine() : nullptr;
}

void KivFoodGameController::InitSceneController(Zorvel::Core::ISceneStarter& sceneStarter) {
    TakeServices(sceneStarter);
    if (tutorFinger) {
        tutorFinger->Show(false);
    } else {
        ReportMissing("tutor finger (tutorFinger)");
    }
    CollectAndPreInit();
    InitAll();
    OnStartGame.Raise();
    ShowCurPage();
}

// The particle pool, the food system, the scene loader and the sound effects, in that order; the play
// counter counts this start of a game scene.
void KivFoodGameController::TakeServices(Zorvel::Core::ISceneStarter& sceneStarter) {
    _sceneStarter = &sceneStarter;
    _particlePool = sceneStarter.GetController<Zorvel::TwoDee::ZParticlePool>();
    if (!_particlePool) ReportMissing("particle pool among the scene's controllers");
    Zorvel::Core::ZEngine* engine = Engine();
    if (!engine) return ReportMissing("engine");
    _system = engine->GetSystem<KivFoodSystem>();
    if (_system) {
        _system->IncrementPlayCounter();
    } else {
        ReportMissing("food system in the engine");
    }
    _sceneLoader = engine->GetSystem<Zorvel::Tasks::ZTaskQueue>();
    if (!_sceneLoader) ReportMissing("scene loader in the engine");
    auto* audio = engine->GetSystem<Zorvel::Audio::ZAudioSystem>();
    _sfx = audio ? audio->GetManager<Zorvel::Audio::ZSfxManager>() : nullptr;
    if (!_sfx) ReportMissing("sound effects in the engine's audio system");
}

// Every game object of one root is gathered before any of them is called, so objects that a
// pre-initialisation clones under the same root are not met twice.
void KivFoodGameController::CollectAndPreInit() {
    for (Platform::SceneObject* root : rootObjects) {
        if (!root) continue;
        for (IGameObject* go : root->GetComponentsInChildren<IGameObject>(true)) {
            go->PreInitGameObject(*this);
            _gameObjects.push_back(go);
        }
    }
}

// By index: objects added during pre-initialisation are initialised too.
void KivFoodGameController::InitAll() {
    for (std::size_t i = 0; i < _gameObjects.size(); ++i) {
        IGameObject* go = _gameObjects[i];
        go->InitGameObject(*this);
        auto* page = dynamic_cast<KivFoodGamePageBase*>(go);
        if (page && !page->isIgnored) _pages.push_back(page);
    }
    if (_pages.empty()) ReportMissing("page under its roots (rootObjects): it shows nothing");
}

void KivFoodGameController::UpdateSceneController(float dt) {
    // The length is read again at every step: an object added during the pass is updated in it.
    for (std::size_t i = 0; i < _gameObjects.size(); ++i) _gameObjects[i]->UpdateGameObject(dt);
    if (tutorFinger) tutorFinger->UpdateFinger(dt);
}

void KivFoodGameController::ShowCurPage() {
    if (_curPage < 0 || _curPage >= static_cast<int>(_pages.size())) return;
    KivFoodGamePageBase* page = _pages[static_cast<std::size_t>(_curPage)];
    page->OnShow();
    OnChangePage.Raise(page->id);
}

void KivFoodGameController::NextPage() {
    if (tutorFinger) tutorFinger->ResetAndHide();
    if (_curPage >= static_cast<int>(_pages.size()) - 1) return;
    _pages[static_cast<std::size_t>(_curPage)]->OnHide();
    ++_curPage;
    ShowCurPage();
}

void KivFoodGameController::ToPage(int idx) {
    // With no pages there is nothing to leave or to show.
    if (idx == _curPage || _pages.empty()) return;
    if (_curPage >= 0 && _curPage < static_cast<int>(_pages.size()))
        _pages[static_cast<std::size_t>(_curPage)]->OnHide();
    _curPage = std::clamp(idx, 0, static_cast<int>(_pages.size()) - 1);
    ShowCurPage();
}

// The first call wins: a second one before the scene has gone (two fingers on home and replay) would
// announce the change, play its sound and queue a load once more.
void KivFoodGameController::ToScene(const std::string& scene, const std::string& withSound) {
    if (_isLeaving) return;
    _isLeaving = true;
    OnChangeScene.Raise(scene);
    if (_sfx && !withSound.empty()) _sfx->PlaySound(withSound);
    if (_sceneLoader) Zorvel::Core::ZCoreExt::LoadScene(*_sceneLoader, scene);
}

void KivFoodGameController::AddObject(IGameObject* go) {
    if (go) _gameObjects.push_back(go);
}

void KivFoodGameController::ReportMissing(const char* what) const {
    Platform::Log::ErrorOnce("game controller " + Object().Path() + " has no " + what);
}

}  // namespace Kiv::Food
