#pragma once

#include <string>
#include <vector>

#include "engine/Assert.h"
#include "engine/CallbackList.h"
#include "engine/ISceneController.h"
#include "engine/ZObservable.h"
#include "platform/render/Camera.h"
#include "platform/scene/Component.h"
#include "ui/KivHudTutorFinger.h"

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

namespace Kiv::Food {

class IGameObject;
class KivFoodGamePageBase;
class KivFoodSystem;

// The spine of a food game's scene, a scene controller. At start-up it gathers every game object under
// its roots (inactive ones too, in hierarchy order, one root after the other), pre-initialises all of
// them, then initialises all of them, keeping the pages that are not ignored in the order met; it then
// raises OnStartGame and shows the first page. Every frame it updates every object, then the tutor
// finger. A page ends itself with NextPage; the last page stays shown.
class KivFoodGameController : public Platform::Component, public Zorvel::Core::ISceneController {
    PLATFORM_COMPONENT(KivFoodGameController, Platform::Component)

    CallbackList<std::string> OnChangeScene;  // the target scene, as ToScene begins
    CallbackList<std::string> OnChangePage;   // the id of the page just shown
    CallbackList<> OnStartGame;               // every object initialised, no page shown yet
    // The framework never changes it: a game's last page pushes true.
    Zorvel::Generic::ZObservable<bool> IsGameOver{false};

    Platform::Camera* renderCamera = nullptr;
    std::vector<Platform::SceneObject*> rootObjects;
    KivHudTutorFinger* tutorFinger = nullptr;

    static void Fields(Platform::FieldList<KivFoodGameController>& f) {
        f.Add("renderCamera", &KivFoodGameController::renderCamera);
        f.Add("rootObjects", &KivFoodGameController::rootObjects);
        f.Add("tutorFinger", &KivFoodGameController::tutorFinger);
    }

    Zorvel::Core::ISceneStarter* SceneStarter() const { return _sceneStarter; }
    Zorvel::Core::ZEngine* Engine() const;
    KivFoodSystem* System() const { return _system; }
    Zorvel::TwoDee::ZParticlePool* ParticlePool() const { return _particlePool; }
    Zorvel::Audio::ZSfxManager* Sfx() const { return _sfx; }

    // Leaves the current page for the next; on the last page only the finger is reset.
    virtual void NextPage();
    void InitSceneController(Zorvel::Core::ISceneStarter& sceneStarter) override;
    void UpdateSceneController(float dt) override;

    // Jumps to the page at idx, kept within the pages; nothing when it is the current one or there are
    // no pages.
    void ToPage(int idx);
    // Announces the change, plays the sound (none when empty) and hands the load to the scene loader;
    // once per scene, later calls are ignored.
    void ToScene(const std::string& scene, const std::string& withSound = {});
    // Drives one more object. Added during pre-initialisation it is initialised with the rest; added
    // later it is only updated.
    void AddObject(IGameObject* go);

    // This controller as a game's own controller type, or none.
    template <typename T>
    T* As(bool assertIfNull = true) {
        T* cast = dynamic_cast<T*>(this);
        if (assertIfNull) Zorvel::Assert::Null(cast, "the game controller is not of the asked type");
        return cast;
    }

    int CurPage() const { return _curPage; }
    const std::vector<KivFoodGamePageBase*>& Pages() const { return _pages; }
    const std::vector<IGameObject*>& GameObjects() const { return _gameObjects; }

private:
    void TakeServices(Zorvel::Core::ISceneStarter& sceneStarter);
    void CollectAndPreInit();
    void InitAll();
    void ShowCurPage();
    void ReportMissing(const char* what) const;

    Zorvel::Core::ISceneStarter* _sceneStarter = nullptr;
    KivFoodSystem* _system = nullptr;
    Zorvel::TwoDee::ZParticlePool* _particlePool = nullptr;
    Zorvel::Audio::ZSfxManager* _sfx = nullptr;
    Zorvel::Tasks::ZTaskQueue* _sceneLoader = nullptr;
    int _curPage = 0;
    bool _isLeaving = false;
    std::vector<IGameObject*> _gameObjects;
    std::vector<KivFoodGamePageBase*> _pages;
};

}  // namespace Kiv::Food
