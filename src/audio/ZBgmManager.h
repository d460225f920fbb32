#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "audio/IAudioManager.h"
#include "audio/ZSound.h"
#include "platform/audio/AudioClip.h"
#include "platform/scene/Component.h"

namespace Zorvel::Audio {

// The music: one channel that plays the tracks of the set belonging to the loaded scene, one after
// another and round again. Reloading the scene whose set is current does not restart it, and once a
// global set is current it stays. Every clip of the folder `path` is loaded at start-up.
class ZBgmManager : public Platform::Component, public IAudioManager {
    PLATFORM_COMPONENT(ZBgmManager, Platform::Component)

    // One track.
    struct BgmData {
        std::string name;
        // Carried with the track; each track plays once before the next one starts.
        int loopCount = 0;

        static void Fields(Platform::FieldList<BgmData>& f) {
            f.Add("name", &BgmData::name);
            f.Add("loopCount", &BgmData::loopCount);
        }
    };

    // One music set: the tracks of a scene, or of every scene.
    struct BgmsData {
        bool isGlobal = false;
        std::string sceneName;
        std::vector<BgmData> bgms;

        bool Matches(const std::string& name) const { return name == sceneName; }

        static void Fields(Platform::FieldList<BgmsData>& f) {
            f.Add("isGlobal", &BgmsData::isGlobal);
            f.Add("sceneName", &BgmsData::sceneName);
            f.Add("bgms", &BgmsData::bgms);
        }
    };

    ZSound* templateSound = nullptr;
    std::vector<BgmsData> bgms;
    std::string path = "audio/bgm";

    static void Fields(Platform::FieldList<ZBgmManager>& f) {
        f.Add("templateSound", &ZBgmManager::templateSound);
        f.Add("bgms", &ZBgmManager::bgms);
        f.Add("path", &ZBgmManager::path);
    }

    // The music channel's volume.
    float Volume() const override;
    void SetVolume(float volume) override;
    void InitAudioManager() override;
    void OnChangeScene(const Platform::Scene& scene) override;
    void UpdateAudio(float dt) override;

    // Plays one track from its start, when its clip was loaded.
    void Play(const BgmData& bgmData);

    ZSound* Sound() const { return _sound; }
    // The current set (none until a scene has matched one) and the index of its track now playing.
    const BgmsData* CurrentSet() const { return _curPlaying; }
    int TrackIndex() const { return _bgmCount; }

private:
    const BgmsData* FindSet(const std::string& sceneName) const;

    ZSound* _sound = nullptr;
    std::map<std::string, std::shared_ptr<Platform::AudioClip>> _audioClips;
    int _bgmCount = 0;
    const BgmsData* _curPlaying = nullptr;
};

}  // namespace Zorvel::Audio
