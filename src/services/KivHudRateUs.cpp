/*
 * Wires the button's press and release events to its wobble, tap sound and store link. A press
 * stops the wobble, a release inside opens the address, and the end of a tap starts the wobble
 * again. The wobble advances only through UpdateBtn, so the owner must keep calling it.
 */
#include "services/KivHudRateUs.h"

#include "audio/ZAudioSystem.h"
#include "audio/ZSfxManager.h"
#include "engine/ZEngine.h"
#include "platform/app/UrlOpener.h"
#include "platform/scene/Runtime.h"
#include "platform/scene/SceneObject.h"
#include "services/KivConstants.h"

namespace Kiv {

void KivHudRateUs::InitTappable(Platform::Camera* c) {
    ZTappableUI::InitTappable(c);
    AddScaleListener(0.95f, 1);
    OnStartTap.Add([this](const Platform::PointerEventData&) { _wiggle.Stop(); });
    OnEndInside.Add([this](const Platform::PointerEventData&) { Open(); });
    OnEndTap.Add([this](const Platform::PointerEventData&) { Shake(); });
    Shake();
}

void KivHudRateUs::Open() {
    PlayTapSound();
    // Copied once, so the listeners and the opener get the same address even if a listener changes
    // the stored one.
    const std::string address = KivConstants::RateUsUrl().Get();
    OnOpen.Raise(address);
    Platform::Runtime* world = WorldOrCurrent();
    if (world) Platform::UrlOpener::Of(*world).Open(address);
}

void KivHudRateUs::PlayTapSound() {
    auto* engine = Zorvel::Core::ZEngine::Instance();
    // The engine, the audio system and the sound manager may each be absent, and then the tap is
    // silent.
    auto* audio = engine ? engine->GetSystem<Zorvel::Audio::ZAudioSystem>(false) : nullptr;
    if (auto* sfx = audio ? audio->GetManager<Zorvel::Audio::ZSfxManager>() : nullptr) sfx->PlaySound(sfxTap);
}

void KivHudRateUs::Shake() {
    // Two slow swings after a rest of one to three seconds.
    _wiggle.Start(GetTransform(),
                  {.Angle = shakeRotation, .Leg = 0.4f, .Legs = 2, .MinRest = 1, .MaxRest = 3});
}

void KivHudRateUs::UpdateBtn(float dt) {
    _wiggle.Update(dt);
}

}  // namespace Kiv
