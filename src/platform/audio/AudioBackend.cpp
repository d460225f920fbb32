#include "platform/audio/AudioBackend.h"

#include "platform/app/Runtime.h"
#include "platform/audio/MixerAudio.h"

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
