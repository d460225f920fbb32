/*
 * Plays music through a single cloned channel. Start-up fills a map from clip name to clip, a
 * scene change picks a set and starts its first track, and each update steps the channel or, once
 * it is idle, moves on to the next track. Until InitAudioManager has made the channel, the other
 * calls have nothing to play on.
 */
#include "audio/ZBgmManager.h"

#include "engine/Assert.h"
#include "engine/SceneObjectExt.h"
#include "platform/scene/Runtime.h"
#include "platform/scene/SceneObject.h"

namespace Zorvel::Audio {

void ZBgmManager::InitAudioManager() {
    Platform::Runtime* world = Object().World();
    if (templateSound && world) {
        _sound = SceneObjectExt::Clone<ZSound>(templateSound->Object(), &Object());
    }
    Assert::Null(_sound, &Object(), "the music channel could not be made from its template");
    if (world)
        for (auto& clip : Platform::AudioClip::LoadFolder(world->Assets(), path))
            _audioClips[clip->Name()] = clip;
    if (_sound) _sound->InitSound();
}

float ZBgmManager::Volume() const {
    return _sound ? _sound->Volume() : 0.f;
}

void ZBgmManager::SetVolume(float volume) {
    if (_sound) _sound->SetVolume(volume);
}

// The first set in list order that matches or is global wins, so a global set placed ahead of a
// scene's own set hides it. The result points into bgms, which must not be changed while a set is
// current.
const ZBgmManager::BgmsData* ZBgmManager::FindSet(const std::string& sceneName) const {
    for (const BgmsData& set : bgms)
        if (set.Matches(sceneName) || set.isGlobal) return &set;
    return nullptr;
}

void ZBgmManager::OnChangeScene(const Platform::Scene& scene) {
    const BgmsData* found = FindSet(scene.name);
    if (!found) return;
    if (_curPlaying && (_curPlaying->isGlobal || _curPlaying->Matches(scene.name))) return;
    _curPlaying = found;
    _bgmCount = 0;
    if (!found->bgms.empty()) Play(found->bgms.front());
}

void ZBgmManager::Play(const BgmData& bgmData) {
    auto it = _audioClips.find(bgmData.name);
    if (it == _audioClips.end() || !_sound) return;
    // Clears any loop count or delay left over, because PlaySound without options leaves both as
    // they are.
    _sound->ResetSound();
    _sound->PlaySound(it->second);
}

void ZBgmManager::UpdateAudio(float dt) {
    // A set without tracks is a configuration error; it plays nothing.
    if (!_curPlaying || !_sound || _curPlaying->bgms.empty()) return;
    if (_sound->IsPlaying()) {
        _sound->UpdateSound(dt);
        return;
    }
    // The track has ended and the channel went idle: on to the next one, round again after the last.
    _bgmCount = (_bgmCount + 1) % static_cast<int>(_curPlaying->bgms.size());
    _sound->Object().SetActive(true);
    Play(_curPlaying->bgms[static_cast<std::size_t>(_bgmCount)]);
}

}  // namespace Zorvel::Audio
