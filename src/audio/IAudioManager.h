#pragma once

#include "platform/scene/Runtime.h"

namespace Zorvel::Audio {

// What the audio system asks of each of its managers (sound effects, music).
class IAudioManager {
public:
    virtual ~IAudioManager() = default;
    virtual float Volume() const = 0;
    virtual void SetVolume(float volume) = 0;
    virtual void InitAudioManager() = 0;
    // A scene has been loaded; only its name matters.
    virtual void OnChangeScene(const Platform::Scene& scene) = 0;
    virtual void UpdateAudio(float dt) = 0;
};

}  // namespace Zorvel::Audio
