#pragma once

#include <vector>

#include "audio/IAudioManager.h"
#include "engine/ISystem.h"
#include "engine/ZEngine.h"
#include "platform/scene/Component.h"

namespace Zorvel::Audio {

// The engine's audio system: it finds its managers (sound effects, music) on its own object and below,
// sets them up once, tells them about every loaded scene and steps them every frame. It lives on a
// system object of the engine, so it and its managers survive scene loads.
class ZAudioSystem : public Platform::Component, public Core::ISystem {
    PLATFORM_COMPONENT(ZAudioSystem, Platform::Component)

    void InitSystem() override;
    void StartSystem(Core::ZEngine& gameEngine) override;
    void UpdateSystem(float dt) override;
    void OnDestroyed() override;

    // The first manager, in hierarchy order, that is a T; none when there is none.
    template <typename T>
    T* GetManager() const {
        for (IAudioManager* manager : _audioManagers)
            if (auto* found = dynamic_cast<T*>(manager)) return found;
        return nullptr;
    }

    const std::vector<IAudioManager*>& Managers() const { return _audioManagers; }

private:
    void OnChangeScene(const Core::ZEngine::ChangeSceneEv& ev);

    std::vector<IAudioManager*> _audioManagers;
    Core::ZEngine* _engine = nullptr;
};

}  // namespace Zorvel::Audio
