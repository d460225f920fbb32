#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "audio/IAudioManager.h"
#include "audio/ZSound.h"
#include "platform/audio/AudioClip.h"
#include "platform/scene/Component.h"

namespace Zorvel::Audio {

// Sound effects by clip name on a fixed pool of channels cloned from a template at start-up. A request
// takes the first free channel; when every channel is busy it is dropped, unless it asks to recycle a
// channel. Clips come from the folder `path` and are looked up once per name.
class ZSfxManager : public Platform::Component, public IAudioManager {
    PLATFORM_COMPONENT(ZSfxManager, Platform::Component)

    std::string path = "audio/sfx";
    ZSound* templateSound = nullptr;
    int sfxChannel = 16;
    bool isPreLoad = false;

    static void Fields(Platform::FieldList<ZSfxManager>& f) {
        f.Add("path", &ZSfxManager::path);
        f.Add("templateSound", &ZSfxManager::templateSound);
        f.Add("sfxChannel", &ZSfxManager::sfxChannel);
        f.Add("isPreLoad", &ZSfxManager::isPreLoad);
    }

    float Volume() const override { return _volume; }
    // Every channel takes the volume at once, so playing sounds change too.
    void SetVolume(float volume) override;
    void InitAudioManager() override;
    // Sound effects carry on across scene loads.
    void OnChangeScene(const Platform::Scene&) override {}
    void UpdateAudio(float dt) override;

    void PlaySound(std::string_view audioClipName, std::optional<ZSound::PlayOptions> options = std::nullopt,
                   std::function<void()> onStopCallback = {});
    void PlaySound(std::string_view audioClipName, bool shouldRecycle, std::function<void()> onStopCallback);
    void PlayRecycleSound(std::string_view audioClipName);
    void PlayAfterStop(std::string_view audioClipName);
    // For sounds that go with a continuous action and are asked for again and again while it lasts.
    void PlaySoundIfNotPlaying(std::string_view audioClipName);
    // Stops a channel for the clip only when no channel is free.
    void ReleaseCurrentPlaying(std::string_view audioClipName);
    // Stops the oldest channel playing the clip, else the oldest channel in use.
    void StopCurrentPlaying(std::string_view audioClipName);
    void StopAudioByName(std::string_view audioClipName);
    void StopAllAudio();
    bool IsSoundPlaying(std::string_view audioClipName) const;
    ZSound* GetPlayingSound(std::string_view audioClipName) const;

    // Every channel, in creation order, and those in use, oldest first.
    const std::vector<ZSound*>& Sources() const { return _sources; }
    const std::vector<ZSound*>& CurrentPlaying() const { return _currentPlaying; }

private:
    ZSound* GetAvailableSound() const;
    void AddToCurPlaying(ZSound* sound);
    void RemoveFromCurPlaying(ZSound* sound);
    std::shared_ptr<Platform::AudioClip> GetAudioClip(const std::string& name);
    Platform::Resources* Assets() const;
    void PreLoad();
    void CreateChannels();

    std::vector<ZSound*> _sources;
    std::vector<ZSound*> _currentPlaying;
    std::map<std::string, std::shared_ptr<Platform::AudioClip>, std::less<>> _audioClips;
    float _volume = 1;
};

}  // namespace Zorvel::Audio
