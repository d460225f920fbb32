/*
 * Gives the showroom's pages their common means: the finger, tappable controls, sounds, particles
 * and the one ending. The finger, sound and particle helpers quietly do nothing when what they
 * need is absent, so pages call them without checks. A page calls Finish when its tool is done,
 * and Finish tells the showroom.
 */
#include "food/kitchen/KivKitchenPage.h"

#include "audio/ZSfxManager.h"
#include "engine/ZParticlePool.h"
#include "food/kitchen/KivKitchenShowroom.h"
#include "input/ZTappableSpriteRenderer.h"
#include "ui/KivHudTutorFinger.h"

namespace Kiv::Food::Kitchen {

namespace {

// A control shrinks by a tenth while pressed; the finger's pulse on it swings in 0.4 s and rests half a
// second.
constexpr float PressScale = 0.9f;
constexpr float HintSwing = 0.4f;
constexpr float HintRest = 0.5f;

}  // namespace

KivKitchenShowroom* KivKitchenPage::Showroom() const {
    return GameController() ? GameController()->As<KivKitchenShowroom>(false) : nullptr;
}

KivHudTutorFinger* KivKitchenPage::Finger() const {
    return GameController() ? GameController()->tutorFinger : nullptr;
}

void KivKitchenPage::HideFinger() const {
    if (KivHudTutorFinger* finger = Finger()) finger->ResetAndHide();
}

void KivKitchenPage::PulseFingerOn(Platform::Vec2 at) const {
    if (KivHudTutorFinger* finger = Finger())
        finger->Reset().SetPos(at).SetAlpha(1).Pulse(-1, HintSwing, HintRest);
}

void KivKitchenPage::TapToCall(Zorvel::TwoDee::ZTappableSpriteRenderer& control,
                               std::function<void()> onTap) const {
    control.InitTappable(GameController() ? GameController()->renderCamera : nullptr);
    control.AddScaleListener(PressScale, 1);
    // Each call adds another listener, so set a control up once, or one tap would run onTap
    // several times. The listener keeps onTap, so what it captures must live as long as the
    // control can be tapped.
    control.OnEndInside += [onTap = std::move(onTap)](const Platform::PointerEventData&) { onTap(); };
}

void KivKitchenPage::Finish(Platform::Vec2 where) {
    if (_isDone) return;
    // Set before the effects and the showroom's call, so a repeated Finish stops above and the
    // first `where` counts.
    _isDone = true;
    PlaySound(sfxDone);
    PlayParticle(particleDone, where);
    if (KivKitchenShowroom* showroom = Showroom()) showroom->OfferNext(where);
}

void KivKitchenPage::PlaySound(const std::string& id) const {
    if (_sfx && !id.empty()) _sfx->PlaySound(id);
}

Zorvel::TwoDee::ZParticleObject* KivKitchenPage::PlayParticle(const std::string& id,
                                                              Platform::Vec2 where) const {
    auto* pool = GameController() ? GameController()->ParticlePool() : nullptr;
    return pool && !id.empty() ? pool->Activate(id, {where, 0}) : nullptr;
}

}  // namespace Kiv::Food::Kitchen
