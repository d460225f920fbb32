#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "platform/scene/RuntimeModule.h"

struct Mix_Chunk;

namespace Platform {

class AudioClip;
class Runtime;

// A sound being played by the device: a mixer channel and the serial number of the play that took it,
// so that a source whose channel has since gone to another sound sees that its own sound is over.
struct AudioVoice {
    int channel = -1;
    std::uint64_t serial = 0;
    bool IsValid() const { return channel >= 0; }
};

// The sound device of the `sdl` backend: SDL2_mixer channels, as many as the game's sources need (more are
// added when every channel is busy), mixed in mono. Each clip is decoded once, the first time it is
// prepared or played, and kept while the device is open.
// A voice whose source was not updated during a frame (its object was deactivated or destroyed, the
// source disabled) is halted at the end of that frame.
class MixerAudio : public RuntimeModule {
public:
    // Opens the default sound device; none, after one line in the log, when there is none (the runtime
    // then plays on its simulated clock, silently). Only one can be open at a time.
    static std::unique_ptr<MixerAudio> Open(int channels);
    ~MixerAudio() override;
    MixerAudio(const MixerAudio&) = delete;
    MixerAudio& operator=(const MixerAudio&) = delete;

    // Decodes the clip's samples unless that has been done (or has failed) already.
    void Prepare(const AudioClip& clip);

    AudioVoice Start(const AudioClip& clip, float volume, bool loop);
    void Halt(AudioVoice voice);
    bool IsPlaying(AudioVoice voice) const;
    void SetVolume(AudioVoice voice, float volume);
    // Marks the voice as wanted in this frame.
    void KeepAlive(AudioVoice voice);

    int ChannelCount() const { return static_cast<int>(channels_.size()); }
    // The bytes of samples decoded so far (every clip once), in the device's format.
    std::size_t DecodedBytes() const { return decodedBytes_; }

    void AfterUpdate(float dt) override;

private:
    explicit MixerAudio(int channels);
    struct Channel {
        std::uint64_t serial = 0;  // 0: owned by no play
        bool kept = false;
    };
    Mix_Chunk* Chunk(const AudioClip& clip);
    bool Owns(AudioVoice voice) const;
    void Grow();

    std::vector<Channel> channels_;
    std::unordered_map<std::uint64_t, Mix_Chunk*> chunks_;  // by clip id; none when decoding failed
    std::uint64_t nextSerial_ = 1;
    std::size_t decodedBytes_ = 0;
};

}  // namespace Platform
