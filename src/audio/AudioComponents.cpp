#include "audio/AudioComponents.h"

#include "audio/ZAudioSystem.h"
#include "audio/ZBgmManager.h"
#include "audio/ZSfxManager.h"
#include "audio/ZSound.h"
#include "engine/EngineComponents.h"

namespace Zorvel {

void RegisterAudioComponents(Platform::ComponentRegistry& registry) {
    // The layers this one stands on first, so one call registers every type its scenes can use.
    Zorvel::RegisterEngineComponents(registry);
    registry.Add<Audio::ZAudioSystem>();
    registry.Add<Audio::ZSfxManager>();
    registry.Add<Audio::ZBgmManager>();
    registry.Add<Audio::ZSound>();
}

}  // namespace Zorvel
