#pragma once

#include <string>
#include <utility>
#include <vector>

#include "engine/Assert.h"
#include "engine/CallbackList.h"
#include "engine/ISystem.h"
#include "engine/ZConditional.h"
#include "engine/ZObservable.h"
#include "platform/scene/Component.h"
#include "platform/scene/Runtime.h"

namespace Zorvel::Core {

// The one application-wide object. It lives on a scene object that survives every scene load, clones
// one system from each configured template, initialises them all, then starts them all, updates them
// every frame and tells everyone when a scene has been loaded. A second engine (say, one placed in a
// later scene) destroys itself and leaves the first one running.
class ZEngine : public Platform::Component {
    PLATFORM_COMPONENT(ZEngine, Platform::Component)

    // What OnChangeScene hands out after each scene load.
    struct ChangeSceneEv {
        Platform::Scene Scene;
        std::string PrevScene;

        ChangeSceneEv(Platform::Scene scene, std::string prevScene)
            : Scene(std::move(scene)), PrevScene(std::move(prevScene)) {}

        const std::string& SceneName() const { return Scene.name; }
        // True for the first scene of the run.
        bool IsInitial() const { return PrevScene.empty(); }
    };

    using ScreenSize = std::pair<int, int>;

    // The live engine; none before the first engine is created and after it is destroyed.
    static ZEngine* Instance() { return _instance; }

    CallbackList<const ChangeSceneEv&> OnChangeScene;
    CallbackList<> OnStarted;
    CallbackList<> OnScreenSizeChanged;

    const std::string& PrevSceneName() const { return _prevSceneName; }
    const std::string& CurSceneName() const { return _curSceneName; }

    // One template per system, in start-up order.
    std::vector<Platform::SceneObject*> m_systemTemplates;
    // Whether an address opens only after the grown-up check (the app's store page, other apps, the
    // privacy policy). Children's-app stores require it; a build for grown-ups may switch it off.
    bool m_parentalGate = true;

    static void Fields(Platform::FieldList<ZEngine>& f) {
        f.Add("m_systemTemplates", &ZEngine::m_systemTemplates);
        f.Add("m_parentalGate", &ZEngine::m_parentalGate);
    }

    ZEngine();
    ~ZEngine() override;

    // The first system that is a T (a class, a base class or an interface), in template order; none
    // when there is none.
    template <typename T>
    T* GetSystem(bool assertIfNull = true) const {
        T* found = nullptr;
        for (ISystem* system : _systems) {
            if ((found = dynamic_cast<T*>(system))) break;
        }
        if (assertIfNull) Assert::Null(found, "no such system");
        return found;
    }

    const std::vector<ISystem*>& Systems() const { return _systems; }

    void OnCreated() override;
    void Update(float dt) override;
    void OnDestroyed() override;

private:
    void InitSystems();
    void InitSystem(Platform::SceneObject& clone, const Platform::SceneObject& from);
    void StartSystem();
    void OnSceneLoaded(const Platform::Scene& scene);
    void OnScreenResized();
    void Release();

    static inline ZEngine* _instance = nullptr;

    std::string _prevSceneName;
    std::string _curSceneName;
    std::vector<ISystem*> _systems;
    Generic::ZObservable<ScreenSize> _screenSize;
    Generic::ZConditional<ScreenSize> _screenSizeChecker;
    Platform::Runtime* _world = nullptr;
};

}  // namespace Zorvel::Core
