#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/CallbackList.h"
#include "engine/Timer.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/scene/Component.h"

namespace Zorvel::Audio {

// One sound channel: a scene object with an audio source, active while the channel is in use. It is
// idle (object inactive, no clip), waiting out a start delay, or sounding; it goes back to idle when its
// plays are used up (its stop callback runs first) or when it is stopped (the callback never runs), and
// raises OnDeactivated every time it does. Driven by its manager's per-frame step.
class ZSound : public Platform::Component {
    PLATFORM_COMPONENT(ZSound, Platform::Component)

    struct PlayOptions {
        // How many times the clip sounds; negative: until stopped; 0: never, but the stop callback runs.
        int loopCount = 0;
        // Seconds before the first play.
        float startDelay = 0;
    };

    CallbackList<> OnDeactivated;

    // Looks up the audio source beside it and goes idle.
    void InitSound();
    void PlaySound(std::shared_ptr<Platform::AudioClip> audioClip,
                   std::optional<PlayOptions> options = std::nullopt,
                   std::function<void()> onStopCallback = {});
    void UpdateSound(float dt);
    void StopSound() { ResetSound(); }
    void ResetSound();

    // True while the channel is in use, which includes waiting out a start delay.
    bool IsPlaying() const;
    // The name of the clip assigned to the channel; empty when none is.
    std::string AudioName() const;
    // The audio source's current volume.
    float Volume() const;
    // Sets the volume every play starts with, and the audio source's volume at once.
    void SetVolume(float volume);

    Platform::AudioSource* Source() const { return _audioSource; }

private:
    void StartClip();

    Platform::AudioSource* _audioSource = nullptr;
    std::optional<Chrono::Timer> _delayTimer;
    float _maxVolume = 1;
    int _loopCount = 0;
    std::function<void()> _onStopCallback;
};

}  // namespace Zorvel::Audio
