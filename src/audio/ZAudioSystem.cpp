#include "audio/ZAudioSystem.h"

#include "platform/scene/SceneObject.h"

namespace Zorvel::Audio {

void ZAudioSystem::InitSystem() {
    // Inactive managers count too: a manager switched off in the scene still keeps its channels.
    _audioManagers = Object().GetComponentsInChildren<IAudioManager>(true);
    for (IAudioManager* manager : _audioManagers) manager->InitAudioManager();
}

void ZAudioSystem::StartSystem(Core::ZEngine& gameEngine) {
    _engine = &gameEngine;
    gameEngine.OnChangeScene.Add({this, &ZAudioSystem::OnChangeScene});
}

void ZAudioSystem::OnChangeScene(const Core::ZEngine::ChangeSceneEv& ev) {
    for (IAudioManager* manager : _audioManagers) manager->OnChangeScene(ev.Scene);
}

void ZAudioSystem::UpdateSystem(float dt) {
    for (IAudioManager* manager : _audioManagers) manager->UpdateAudio(dt);
}

void ZAudioSystem::OnDestroyed() {
    // The engine goes first when they are destroyed together; it is then no longer the instance.
    if (_engine && Core::ZEngine::Instance() == _engine)
        _engine->OnChangeScene.Remove({this, &ZAudioSystem::OnChangeScene});
    _engine = nullptr;
}

}  // namespace Zorvel::Audio
