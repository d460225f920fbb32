#include "audio/AudioComponents.h"

#include "audio/ZAudioSystem.h"
#include "audio/ZBgmManager.h"
#include "audio/ZSfxManager.h"
#include "audio/ZSound.h"

namespace Zorvel {

void RegisterAudioComponents(Platform::ComponentRegistry& registry) {
    registry.Add<Audio::ZAudioSystem>();
    registry.Add<Audio::ZSfxManager>();
    registry.Add<Audio::ZBgmManager>();
    registry.Add<Audio::ZSound>();
}

}  // namespace Zorvel
