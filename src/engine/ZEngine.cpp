/*
 * Runs the application's systems through the engine's life. Creation claims the single instance,
 * clones and initialises the systems, starts them, and then listens to the runtime for scene loads
 * and resizes. Each update is passed on in list order. Release undoes the claim and the runtime
 * subscriptions.
 */
#include "engine/ZEngine.h"

#include "engine/SceneObjectExt.h"
#include "platform/app/UrlOpener.h"
#include "platform/core/Log.h"

namespace Zorvel::Core {

// The checker keeps a pointer to _screenSize, so that member must live as long as the checker
// does.
ZEngine::ZEngine() : _screenSizeChecker(_screenSize) {}

ZEngine::~ZEngine() {
    Release();
}

void ZEngine::OnCreated() {
    _world = WorldOrCurrent();
    if (!_world) return;
    // Both the first engine and a duplicate survive scene loads; the duplicate goes at the end of this
    // frame without having touched anything.
    _world->KeepAcrossSceneLoads(&Object());
    if (_instance && _instance != this) {
        _world->Destroy(&Object());
        return;
    }
    // Set before the systems are created, so Instance() already answers while they initialise and
    // start.
    _instance = this;
    Platform::UrlOpener::Of(*_world).SetGateOn(m_parentalGate);
    InitSystems();
    StartSystem();
    _world->OnSceneLoaded.Add({this, &ZEngine::OnSceneLoaded});
    // Seeded with the current size first, so a later resize report raises OnScreenSizeChanged only
    // if the size really differs.
    _screenSize.Next({_world->ScreenWidth(), _world->ScreenHeight()});
    _screenSizeChecker.OnChange.Add([this] { OnScreenSizeChanged.Raise(); });
    _world->OnScreenResized.Add({this, &ZEngine::OnScreenResized});
}

void ZEngine::InitSystems() {
    for (Platform::SceneObject* templateObject : m_systemTemplates) {
        if (!templateObject) {
            Platform::Log::Error("engine " + Object().Path() + ": a system template is not set");
            continue;
        }
        // A clone keeps the template's name, as systems are found by it.
        Platform::SceneObject* clone = SceneObjectExt::CloneObject(*templateObject, &Object());
        if (clone) InitSystem(*clone, *templateObject);
    }
}

void ZEngine::InitSystem(Platform::SceneObject& clone, const Platform::SceneObject& from) {
    auto* system = clone.GetComponent<ISystem>();
    if (!system) {
        Platform::Log::Error("system template " + from.Name() + " has no system component");
        return;
    }
    system->InitSystem();
    // Added after its InitSystem, so during that call GetSystem finds only systems from earlier
    // templates.
    _systems.push_back(system);
}

void ZEngine::StartSystem() {
    // A separate pass, so any StartSystem can look up systems that come later in the list.
    for (std::size_t i = 0; i < _systems.size(); ++i) _systems[i]->StartSystem(*this);
    OnStarted.Raise();
}

void ZEngine::Update(float dt) {
    // By index: a system may be appended while the systems update.
    for (std::size_t i = 0; i < _systems.size(); ++i) _systems[i]->UpdateSystem(dt);
}

void ZEngine::OnSceneLoaded(const Platform::Scene& scene) {
    _prevSceneName = _curSceneName;
    // During this event CurSceneName() still gives the old scene; listeners get the new name from
    // the event. On the first load the previous name is empty.
    OnChangeScene.Raise(ChangeSceneEv(scene, _prevSceneName));
    _curSceneName = scene.name;
}

void ZEngine::OnScreenResized() {
    if (!_world) return;
    _screenSizeChecker.Check(ScreenSize{_world->ScreenWidth(), _world->ScreenHeight()});
}

void ZEngine::OnDestroyed() {
    Release();
}

void ZEngine::Release() {
    // A duplicate never became the instance, so its end leaves the first engine alone. This also
    // makes the destructor's call do nothing after OnDestroyed.
    if (_instance != this) return;
    _instance = nullptr;
    if (_world) {
        _world->OnSceneLoaded.Remove({this, &ZEngine::OnSceneLoaded});
        _world->OnScreenResized.Remove({this, &ZEngine::OnScreenResized});
    }
}

}  // namespace Zorvel::Core
