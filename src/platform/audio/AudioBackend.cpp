/*
 * Adds a MixerAudio module to the runtime at most once: a second call finds the first device and
 * leaves its channel count alone.
 */
#include "platform/audio/AudioBackend.h"

#include "platform/audio/MixerAudio.h"
#include "platform/scene/Runtime.h"

namespace Platform {

bool InstallAudio(Runtime& runtime, AudioBackend backend, int channels) {
    if (backend == AudioBackend::Headless) return false;
    if (runtime.GetModule<MixerAudio>()) return true;
    auto device = MixerAudio::Open(channels);
    if (!device) return false;
    runtime.AddModule(std::move(device));
    return true;
}

}  // namespace Platform
