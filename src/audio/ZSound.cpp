/*
 * Runs one channel, with its object's active flag as the in-use mark. PlaySound activates the
 * object and starts the clip or a delay, UpdateSound replays or finishes, and ResetSound leads
 * back to idle. InitSound comes first, as it finds the audio source.
 */
#include "audio/ZSound.h"

#include "platform/scene/SceneObject.h"

namespace Zorvel::Audio {

void ZSound::InitSound() {
    _audioSource = GetComponent<Platform::AudioSource>();
    ResetSound();
}

bool ZSound::IsPlaying() const {
    return Object().IsActiveSelf();
}

std::string ZSound::AudioName() const {
    if (!_audioSource || !_audioSource->Clip()) return {};
    return _audioSource->Clip()->Name();
}

float ZSound::Volume() const {
    return _audioSource ? _audioSource->Volume() : 0.f;
}

void ZSound::SetVolume(float volume) {
    _maxVolume = volume;
    if (_audioSource) _audioSource->SetVolume(volume);
}

void ZSound::StartClip() {
    if (!_audioSource) return;
    // ResetSound left the source at volume 0.
    _audioSource->SetVolume(_maxVolume);
    _audioSource->Play();
}

void ZSound::PlaySound(std::shared_ptr<Platform::AudioClip> audioClip, std::optional<PlayOptions> options,
                       std::function<void()> onStopCallback) {
    Object().SetActive(true);
    if (_audioSource) _audioSource->SetClip(std::move(audioClip));
    if (options) {
        // Nothing sounds yet: UpdateSound starts every play, so a loopCount of 2 goes 2, 1, 0 over
        // two plays and then finishes.
        _loopCount = options->loopCount;
        _delayTimer.emplace(options->startDelay);
    } else {
        StartClip();
    }
    _onStopCallback = std::move(onStopCallback);
}

void ZSound::UpdateSound(float dt) {
    if (_delayTimer) {
        if (_delayTimer->UpdateTimer(dt)) return;
        _delayTimer.reset();
    }
    if (_audioSource && _audioSource->IsPlaying()) return;
    if (_loopCount > 0) {
        --_loopCount;
        StartClip();
    } else if (_loopCount < 0) {
        StartClip();
    } else {
        // The channel is still active while the callback runs, so a sound effect requested from it
        // goes to another channel.
        auto callback = std::move(_onStopCallback);
        _onStopCallback = nullptr;
        if (callback) callback();
        ResetSound();
    }
}

void ZSound::ResetSound() {
    if (_audioSource) {
        _audioSource->SetVolume(0);
        _audioSource->Stop();
        _audioSource->SetClip(nullptr);
    }
    _onStopCallback = nullptr;
    _loopCount = 0;
    _delayTimer.reset();
    Object().SetActive(false);
    // Raised last, so listeners find the channel already idle.
    OnDeactivated.Raise();
}

}  // namespace Zorvel::Audio
