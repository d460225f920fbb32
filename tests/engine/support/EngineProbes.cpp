/*
 * Test doubles for engine systems, scene controllers and the task queue, which write the calls
 * they receive into one shared journal. Tests can read the order of calls across objects from it,
 * since the entries of all probes go into the same list. The probes also subscribe to engine and
 * scene events when they are started, so callbacks appear between the direct calls.
 */
#include "engine/support/EngineProbes.h"

#include "engine/EngineComponents.h"
#include "platform/scene/ComponentRegistry.h"

namespace EngineTest {

std::vector<std::string>& Journal() {
    // Created on first use and kept until the program ends, so entries from one test stay for the
    // next unless a caller clears the list through the returned reference.
    static std::vector<std::string> journal;
    return journal;
}

void ProbeSystem::InitSystem() {
    Journal().push_back(label + ".InitSystem");
}

void ProbeSystem::StartSystem(Zorvel::Core::ZEngine& gameEngine) {
    // Stored before subscribing, because OnChangeScene reads the scene names through this pointer.
    engine = &gameEngine;
    Journal().push_back(label + ".StartSystem");
    gameEngine.OnStarted.Add({this, &ProbeSystem::OnStarted});
    gameEngine.OnChangeScene.Add({this, &ProbeSystem::OnChangeScene});
}

void ProbeSystem::UpdateSystem(float) {
    Journal().push_back(label + ".UpdateSystem");
}

void ProbeSystem::OnStarted() {
    Journal().push_back(label + ".OnStarted");
}

void ProbeSystem::OnChangeScene(const Zorvel::Core::ZEngine::ChangeSceneEv& ev) {
    // With label A, a first change from an empty name to Menu begins "A.OnChangeScene ->Menu
    // initial", followed by the engine's own current and previous names at that moment.
    Journal().push_back(label + ".OnChangeScene " + ev.PrevScene + "->" + ev.SceneName() +
                        (ev.IsInitial() ? " initial" : "") + " cur=" + engine->CurSceneName() +
                        " prev=" + engine->PrevSceneName());
}

void ProbeController::InitSceneController(Zorvel::Core::ISceneStarter& sceneStarter) {
    starter = &sceneStarter;
    Journal().push_back(label + ".InitSceneController");
    sceneStarter.OnStartSceneController.Add(Zorvel::Core::StartSceneController::Keyed(this, [this](auto& s) {
        // The parameter's type is generic, so the template keyword is needed for the compiler to
        // read the angle brackets as template arguments. A null result is written as none.
        auto* first = s.template GetController<ProbeController>();
        Journal().push_back(label + ".OnStartSceneController first=" + (first ? first->label : "none"));
    }));
}

void ProbeController::UpdateSceneController(float) {
    Journal().push_back(label + ".UpdateSceneController");
}

void ProbeTaskQueue::Load(std::vector<Task> tasks) {
    // The size is noted before the tasks are moved away, and also for a batch that the queue then
    // drops because it is busy.
    loadedBatchSizes.push_back(tasks.size());
    AddTasks(std::move(tasks));
}

void ProbeTaskQueue::InitSystem() {
    ZTaskQueue::InitSystem();
    Journal().push_back(label + ".InitSystem");
}

void ProbeTaskQueue::StartSystem(Zorvel::Core::ZEngine& gameEngine) {
    ZTaskQueue::StartSystem(gameEngine);
    Journal().push_back(label + ".StartSystem");
}

void ProbeTaskQueue::UpdateSystem(float dt) {
    // The base class runs first, so whatever a task writes into the journal during this update
    // stands before the UpdateSystem entry.
    ZTaskQueue::UpdateSystem(dt);
    Journal().push_back(label + ".UpdateSystem");
}

void RegisterEngineProbes() {
    auto& registry = Platform::ComponentRegistry::Global();
    Zorvel::RegisterEngineComponents(registry);
    registry.Add<ProbeSystem>();
    registry.Add<LateProbeSystem>();
    registry.Add<ProbeController>();
    registry.Add<ProbeTaskQueue>();
}

}  // namespace EngineTest
