/*
 * Plays sound effects by clip name over a pool of cloned channels. PlaySound resolves the name
 * through the clip cache, takes a channel whose object is inactive and appends it to the in-use
 * list, which UpdateAudio steps. A channel that resets raises OnDeactivated and so drops off that
 * list, which stays in starting order. InitAudioManager builds the pool and must run once, before
 * the first request.
 */
#include "audio/ZSfxManager.h"

#include <algorithm>

#include "engine/Print.h"
#include "engine/SceneObjectExt.h"
#include "platform/scene/Runtime.h"
#include "platform/scene/SceneObject.h"

namespace Zorvel::Audio {

Platform::Resources* ZSfxManager::Assets() const {
    Platform::Runtime* world = WorldOrCurrent();
    return world ? &world->Assets() : nullptr;
}

void ZSfxManager::InitAudioManager() {
    if (isPreLoad) PreLoad();
    CreateChannels();
    // Has to follow CreateChannels, since the volume is handed only to channels already in the
    // pool.
    SetVolume(1);
}

void ZSfxManager::PreLoad() {
    Platform::Resources* assets = Assets();
    if (!assets) return;
    for (auto& clip : Platform::AudioClip::LoadFolder(*assets, path)) _audioClips[clip->Name()] = clip;
}

void ZSfxManager::CreateChannels() {
    Platform::Runtime* world = Object().World();
    if (!templateSound || !world) return;
    const Platform::SceneObject& templateObject = templateSound->Object();
    for (int i = 0; i < sfxChannel; ++i) {
        auto* sound = SceneObjectExt::Clone<ZSound>(templateObject, &Object());
        if (!sound) continue;
        sound->InitSound();
        // The one way off the in-use list: a clip that ends and a channel that is stopped both go
        // through ResetSound, which raises this.
        sound->OnDeactivated.Add([this, sound] { RemoveFromCurPlaying(sound); });
        _sources.push_back(sound);
    }
}

void ZSfxManager::SetVolume(float volume) {
    _volume = volume;
    for (ZSound* sound : _sources) sound->SetVolume(volume);
}

void ZSfxManager::UpdateAudio(float dt) {
    // A channel that ends leaves the list at once; the walk goes on at the next index.
    for (std::size_t i = 0; i < _currentPlaying.size(); ++i) _currentPlaying[i]->UpdateSound(dt);
}

std::shared_ptr<Platform::AudioClip> ZSfxManager::GetAudioClip(const std::string& name) {
    if (auto it = _audioClips.find(name); it != _audioClips.end()) return it->second;
    std::shared_ptr<Platform::AudioClip> clip;
    if (Platform::Resources* assets = Assets()) {
        std::string error;
        // With the default path, the name "click" is looked for as "audio/sfx/click". The error
        // text is dropped here; PlaySound logs the missing name.
        clip = Platform::AudioClip::LoadAsset(*assets, path + "/" + name, error);
    }
    _audioClips.emplace(name, clip);  // a missing clip is remembered too: each name is searched once
    return clip;
}

void ZSfxManager::PlaySound(std::string_view audioClipName, std::optional<ZSound::PlayOptions> options,
                            std::function<void()> onStopCallback) {
    if (audioClipName.empty()) return;
    std::string name(audioClipName);
    auto clip = GetAudioClip(name);
    if (!clip) {
        Print::Log(Print::Txt("sfx: " + name + " not found", "yellow"));
        return;
    }
    ZSound* channel = GetAvailableSound();
    if (!channel) return;
    channel->PlaySound(std::move(clip), options, std::move(onStopCallback));
    // Without this entry UpdateAudio would not step the channel, and it would stay in use until
    // something else reset it.
    AddToCurPlaying(channel);
}

void ZSfxManager::PlaySound(std::string_view audioClipName, bool shouldRecycle,
                            std::function<void()> onStopCallback) {
    // Must come before the request, which is dropped when it finds every channel busy.
    if (shouldRecycle) ReleaseCurrentPlaying(audioClipName);
    PlaySound(audioClipName, std::nullopt, std::move(onStopCallback));
}

void ZSfxManager::PlayRecycleSound(std::string_view audioClipName) {
    ReleaseCurrentPlaying(audioClipName);
    PlaySound(audioClipName);
}

void ZSfxManager::PlayAfterStop(std::string_view audioClipName) {
    // Unlike PlayRecycleSound, this stops a channel even while others are free.
    StopCurrentPlaying(audioClipName);
    PlaySound(audioClipName);
}

void ZSfxManager::PlaySoundIfNotPlaying(std::string_view audioClipName) {
    if (!IsSoundPlaying(audioClipName)) PlaySound(audioClipName);
}

void ZSfxManager::ReleaseCurrentPlaying(std::string_view audioClipName) {
    // With 15 of 16 channels busy nothing is stopped; with all 16 busy one is.
    if (!GetAvailableSound()) StopCurrentPlaying(audioClipName);
}

void ZSfxManager::StopCurrentPlaying(std::string_view audioClipName) {
    ZSound* sound = GetPlayingSound(audioClipName);
    if (!sound && !_currentPlaying.empty()) sound = _currentPlaying.front();
    if (sound) sound->ResetSound();
}

void ZSfxManager::StopAudioByName(std::string_view audioClipName) {
    for (ZSound* sound : _sources)
        if (sound->AudioName() == audioClipName) sound->ResetSound();
}

void ZSfxManager::StopAllAudio() {
    // Walks the pool and not _currentPlaying, because each reset erases from that list.
    for (ZSound* sound : _sources) sound->ResetSound();
}

bool ZSfxManager::IsSoundPlaying(std::string_view audioClipName) const {
    return GetPlayingSound(audioClipName) != nullptr;
}

// A channel waiting out its start delay is found too, since its clip is assigned before the wait
// begins.
ZSound* ZSfxManager::GetPlayingSound(std::string_view audioClipName) const {
    for (ZSound* sound : _currentPlaying)
        if (sound->AudioName() == audioClipName) return sound;
    return nullptr;
}

ZSound* ZSfxManager::GetAvailableSound() const {
    for (ZSound* sound : _sources)
        if (!sound->IsPlaying()) return sound;
    return nullptr;
}

void ZSfxManager::AddToCurPlaying(ZSound* sound) {
    // A second entry would step the channel twice a frame, and removal erases just one.
    if (std::find(_currentPlaying.begin(), _currentPlaying.end(), sound) == _currentPlaying.end())
        _currentPlaying.push_back(sound);
}

void ZSfxManager::RemoveFromCurPlaying(ZSound* sound) {
    auto it = std::find(_currentPlaying.begin(), _currentPlaying.end(), sound);
    // Resetting an idle channel also ends up here, with nothing to erase.
    if (it != _currentPlaying.end()) _currentPlaying.erase(it);
}

}  // namespace Zorvel::Audio
