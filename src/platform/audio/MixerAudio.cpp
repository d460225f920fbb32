#include "platform/audio/MixerAudio.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>

#include "platform/audio/AudioClip.h"
#include "platform/core/Log.h"

namespace Platform {
namespace {

bool deviceOpen = false;

// The sound kit's own rate: clips are decoded into the device's format once, so a rate above theirs only
// makes every decoded clip bigger (twice at 44.1 kHz) without a better sound. The buffer keeps the same
// length in time.
constexpr int DeviceFrequency = 22050;
constexpr int DeviceBufferSamples = 512;
// Every clip of the kit is mono, and the game pans nothing: the mixer works in mono, which halves every
// decoded clip again. The channel count is not left to the hardware: SDL itself then spreads the mono
// mix over every speaker of a stereo (or wider) device.
constexpr int DeviceChannels = 1;

int MixerVolume(float volume) {
    return static_cast<int>(std::lround(std::clamp(volume, 0.f, 1.f) * MIX_MAX_VOLUME));
}

}  // namespace

std::unique_ptr<MixerAudio> MixerAudio::Open(int channels) {
    if (deviceOpen) {
        Log::Error("audio: a sound device is open already; this runtime plays silently");
        return nullptr;
    }
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        Log::Error(std::string("audio: no sound device (") + SDL_GetError() + "); the game runs silent");
        return nullptr;
    }
    if (Mix_OpenAudioDevice(DeviceFrequency, MIX_DEFAULT_FORMAT, DeviceChannels, DeviceBufferSamples, nullptr,
                            SDL_AUDIO_ALLOW_FREQUENCY_CHANGE) != 0) {
        Log::Error(std::string("audio: the sound device cannot be opened (") + Mix_GetError() +
                   "); the game runs silent");
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    Mix_Init(MIX_INIT_OGG | MIX_INIT_OPUS);  // WAV needs no decoder library; a missing one fails per clip
    deviceOpen = true;
    return std::unique_ptr<MixerAudio>(new MixerAudio(std::max(channels, 1)));
}

MixerAudio::MixerAudio(int channels) : channels_(static_cast<std::size_t>(channels)) {
    Mix_AllocateChannels(channels);
}

MixerAudio::~MixerAudio() {
    Mix_HaltChannel(-1);
    for (auto& [id, chunk] : chunks_)
        if (chunk) Mix_FreeChunk(chunk);
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    deviceOpen = false;
}

Mix_Chunk* MixerAudio::Chunk(const AudioClip& clip) {
    auto it = chunks_.find(clip.Id());
    if (it != chunks_.end()) return it->second;
    Mix_Chunk* chunk = Mix_LoadWAV(clip.File().string().c_str());
    if (!chunk) Log::Error("audio: " + clip.ResourcePath() + " cannot be decoded (" + Mix_GetError() + ")");
    if (chunk) decodedBytes_ += chunk->alen;
    chunks_.emplace(clip.Id(), chunk);
    return chunk;
}

void MixerAudio::Prepare(const AudioClip& clip) {
    Chunk(clip);
}

void MixerAudio::Grow() {
    std::size_t count = channels_.size() * 2;
    channels_.resize(count);
    Mix_AllocateChannels(static_cast<int>(count));
}

AudioVoice MixerAudio::Start(const AudioClip& clip, float volume, bool loop) {
    Mix_Chunk* chunk = Chunk(clip);
    if (!chunk) return {};
    int channel = Mix_PlayChannel(-1, chunk, loop ? -1 : 0);
    if (channel < 0) {
        Grow();
        channel = Mix_PlayChannel(-1, chunk, loop ? -1 : 0);
        if (channel < 0) return {};
    }
    Mix_Volume(channel, MixerVolume(volume));
    Channel& slot = channels_[static_cast<std::size_t>(channel)];
    slot.serial = nextSerial_++;
    slot.kept = true;
    return {channel, slot.serial};
}

bool MixerAudio::Owns(AudioVoice voice) const {
    return voice.IsValid() && static_cast<std::size_t>(voice.channel) < channels_.size() &&
           channels_[static_cast<std::size_t>(voice.channel)].serial == voice.serial;
}

void MixerAudio::Halt(AudioVoice voice) {
    if (!Owns(voice)) return;
    Mix_HaltChannel(voice.channel);
    channels_[static_cast<std::size_t>(voice.channel)].serial = 0;
}

bool MixerAudio::IsPlaying(AudioVoice voice) const {
    return Owns(voice) && Mix_Playing(voice.channel) != 0;
}

void MixerAudio::SetVolume(AudioVoice voice, float volume) {
    if (Owns(voice)) Mix_Volume(voice.channel, MixerVolume(volume));
}

void MixerAudio::KeepAlive(AudioVoice voice) {
    if (Owns(voice)) channels_[static_cast<std::size_t>(voice.channel)].kept = true;
}

void MixerAudio::AfterUpdate(float) {
    for (std::size_t i = 0; i < channels_.size(); ++i) {
        Channel& slot = channels_[i];
        if (slot.serial != 0 && !slot.kept) {
            Mix_HaltChannel(static_cast<int>(i));
            slot.serial = 0;
        }
        slot.kept = false;
    }
}

}  // namespace Platform
