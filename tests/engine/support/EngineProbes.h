#pragma once

#include <string>
#include <vector>

#include "engine/ISceneController.h"
#include "engine/ISceneStarter.h"
#include "engine/ISystem.h"
#include "engine/ZEngine.h"
#include "engine/ZTaskQueue.h"
#include "platform/scene/Component.h"

namespace EngineTest {

// Everything the probes see, in order, as "label.What".
std::vector<std::string>& Journal();

// A system that writes each call into the journal. In StartSystem it subscribes to the engine's
// events and records what it hears there, including the engine's scene names during the callback.
class ProbeSystem : public Platform::Component, public Zorvel::Core::ISystem {
    PLATFORM_COMPONENT(ProbeSystem, Platform::Component)

    std::string label;
    static void Fields(Platform::FieldList<ProbeSystem>& f) { f.Add("label", &ProbeSystem::label); }

    void InitSystem() override;
    void StartSystem(Zorvel::Core::ZEngine& gameEngine) override;
    void UpdateSystem(float dt) override;

    Zorvel::Core::ZEngine* engine = nullptr;

private:
    void OnStarted();
    void OnChangeScene(const Zorvel::Core::ZEngine::ChangeSceneEv& ev);
};

// A second kind of system, so that a lookup by base class and by the derived class can be told apart.
class LateProbeSystem : public ProbeSystem {
    PLATFORM_COMPONENT(LateProbeSystem, ProbeSystem)
};

// A scene controller that writes each call into the journal and, once all controllers are
// initialised, records which controller its starter finds first.
class ProbeController : public Platform::Component, public Zorvel::Core::ISceneController {
    PLATFORM_COMPONENT(ProbeController, Platform::Component)

    std::string label;
    static void Fields(Platform::FieldList<ProbeController>& f) { f.Add("label", &ProbeController::label); }

    void InitSceneController(Zorvel::Core::ISceneStarter& sceneStarter) override;
    void UpdateSceneController(float dt) override;

    Zorvel::Core::ISceneStarter* starter = nullptr;
};

// A task queue system whose loading starts the batch at once; it notes its calls like ProbeSystem.
class ProbeTaskQueue : public Zorvel::Tasks::ZTaskQueue {
    PLATFORM_COMPONENT(ProbeTaskQueue, Zorvel::Tasks::ZTaskQueue)

    std::string label;
    static void Fields(Platform::FieldList<ProbeTaskQueue>& f) { f.Add("label", &ProbeTaskQueue::label); }

    void Load(std::vector<Task> tasks) override;
    void InitSystem() override;
    void StartSystem(Zorvel::Core::ZEngine& gameEngine) override;
    void UpdateSystem(float dt) override;

    std::vector<std::size_t> loadedBatchSizes;
};

// Registers the runtime's, the engine's and these probe types with the global registry.
void RegisterEngineProbes();

}  // namespace EngineTest
