/*
 * Plays a clip as a voice on the mixer device or, where there is none, as a stretch of the world's
 * clock. Play records the world, start time and frame; Update then renews the voice each frame,
 * and IsPlaying and Time work from those records. The helpers that dereference world_ rely on
 * playing_ being true, which Play sets only once it has a world.
 */
#include "platform/audio/AudioSource.h"

#include <algorithm>
#include <cmath>

#include "platform/scene/Runtime.h"
#include "platform/scene/SceneObject.h"

namespace Platform {

MixerAudio* AudioSource::Device() const {
    return world_ ? world_->GetModule<MixerAudio>() : nullptr;
}

void AudioSource::SetClip(std::shared_ptr<AudioClip> clip) {
    if (clip == clip_) return;
    Stop();
    clip_ = std::move(clip);
}

void AudioSource::SetVolume(float volume) {
    volume_ = std::clamp(volume, 0.f, 1.f);
    if (playing_)
        if (MixerAudio* device = Device()) device->SetVolume(voice_, volume_);
}

void AudioSource::Play() {
    // Stopping comes before the checks, so a refused play still ends the old sound.
    Stop();
    if (!clip_ || !IsActiveAndEnabled()) return;
    world_ = WorldOrCurrent();
    if (!world_) return;
    playing_ = true;
    // Copied so that a later SetLoop leaves the running playback alone.
    loopingPlay_ = loop_;
    startTime_ = world_->Time();
    lastActiveFrame_ = world_->FrameCount();
    if (MixerAudio* device = Device()) voice_ = device->Start(*clip_, volume_, loop_);
}

void AudioSource::Stop() {
    if (!playing_) return;
    if (MixerAudio* device = Device()) device->Halt(voice_);
    playing_ = false;
    voice_ = {};
}

// A frame went by in which the source was not updated: it was inactive then, and that stopped it.
bool AudioSource::MissedAFrame() const {
    // The +1 allows for asking before this frame's Update: last active in frame 10, frame 11 still
    // counts as playing and frame 12 does not.
    return world_->FrameCount() > lastActiveFrame_ + 1;
}

double AudioSource::Elapsed() const {
    return world_ ? world_->Time() - startTime_ : 0;
}

bool AudioSource::IsPlaying() const {
    if (!playing_ || !IsActiveAndEnabled()) return false;
    if (MissedAFrame()) return false;
    if (MixerAudio* device = Device()) return device->IsPlaying(voice_);
    return loopingPlay_ || Elapsed() < clip_->LengthSeconds();
}

float AudioSource::Time() const {
    if (!IsPlaying()) return 0;
    double elapsed = Elapsed();
    double length = clip_->LengthSeconds();
    // 7 seconds into a 3 second loop reads as 1; a zero length would give NaN.
    if (loopingPlay_ && length > 0) elapsed = std::fmod(elapsed, length);
    return static_cast<float>(elapsed);
}

void AudioSource::OnCreated() {
    // world_ stays null until the first Play, so Device() would find nothing here.
    Runtime* world = WorldOrCurrent();
    MixerAudio* device = world ? world->GetModule<MixerAudio>() : nullptr;
    if (clip_ && device) device->Prepare(*clip_);
}

void AudioSource::OnFirstFrame() {
    if (autoPlay) Play();
}

void AudioSource::Update(float) {
    if (!playing_) return;
    if (MissedAFrame()) return Stop();
    lastActiveFrame_ = world_->FrameCount();
    if (MixerAudio* device = Device()) device->KeepAlive(voice_);
}

void AudioSource::OnDestroyed() {
    Stop();
}

}  // namespace Platform
