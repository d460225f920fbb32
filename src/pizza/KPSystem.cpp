/*
 * Starts the food system first, then looks up the audio system and its two managers. Without an
 * audio system both pointers stay null, so users of the getters must check them.
 */
#include "pizza/KPSystem.h"

#include "audio/ZAudioSystem.h"
#include "audio/ZBgmManager.h"
#include "audio/ZSfxManager.h"

namespace Kiv::Pizza {

void KPSystem::StartSystem(Zorvel::Core::ZEngine& engine) {
    KivFoodSystem::StartSystem(engine);
    auto* audio = engine.GetSystem<Zorvel::Audio::ZAudioSystem>();
    if (!audio) return;
    _sfxManager = audio->GetManager<Zorvel::Audio::ZSfxManager>();
    if (_sfxManager) _sfxManager->SetVolume(1);
    _bgmManager = audio->GetManager<Zorvel::Audio::ZBgmManager>();
    if (_bgmManager) _bgmManager->SetVolume(1);
}

}  // namespace Kiv::Pizza
