#pragma once

#include <cstdint>
#include <memory>

#include "platform/audio/AudioClip.h"
#include "platform/audio/MixerAudio.h"
#include "platform/scene/Component.h"

namespace Platform {

class Runtime;

// Plays a clip on the runtime's sound device, or, on the headless runtime (and when there is no sound
// device), on a simulated playback clock: a clip then plays for exactly its length in frame time.
// A source plays only while its object is active and the source enabled; deactivating or disabling it
// stops the sound (at the end of the frame on a real device; at once as far as IsPlaying is concerned).
class AudioSource : public Component {
    PLATFORM_COMPONENT(AudioSource, Component)

    // Starts the configured clip when the source first becomes active.
    bool autoPlay = false;

    static void Fields(FieldList<AudioSource>& f) {
        f.Add("clip", &AudioSource::clip_);
        f.Add("volume", &AudioSource::volume_);
        f.Add("loop", &AudioSource::loop_);
        f.Add("autoPlay", &AudioSource::autoPlay);
    }

    const std::shared_ptr<AudioClip>& Clip() const { return clip_; }
    // A different clip stops the sound that is playing.
    void SetClip(std::shared_ptr<AudioClip> clip);
    float Volume() const { return volume_; }
    // 0..1; heard at once.
    void SetVolume(float volume);
    bool Loop() const { return loop_; }
    // Takes effect with the next Play.
    void SetLoop(bool loop) { loop_ = loop; }

    // Plays the clip from its start (restarting it if it plays). Nothing without a clip, or while the
    // source's object is inactive or the source disabled.
    void Play();
    void Stop();
    bool IsPlaying() const;
    // Seconds since the clip (or, looping, its current round) began; 0 when not playing.
    float Time() const;

    // A clip configured in the scene is decoded with the scene, not at its first play.
    void OnCreated() override;
    void OnFirstFrame() override;
    void Update(float dt) override;
    void OnDestroyed() override;

private:
    MixerAudio* Device() const;
    double Elapsed() const;
    bool MissedAFrame() const;

    std::shared_ptr<AudioClip> clip_;
    float volume_ = 1;
    bool loop_ = false;

    bool playing_ = false;
    bool loopingPlay_ = false;
    double startTime_ = 0;
    std::uint64_t lastActiveFrame_ = 0;
    AudioVoice voice_;
    Runtime* world_ = nullptr;
};

}  // namespace Platform
