#include "food/kitchen/KivKitchenPage.h"

#include "audio/ZSfxManager.h"
#include "engine/ZParticlePool.h"
#include "food/kitchen/KivKitchenShowroom.h"
#include "ui/KivHudTutorFinger.h"

namespace Kiv::Food::Kitchen {

KivKitchenShowroom* KivKitchenPage::Showroom() const {
    return GameController() ? GameController()->As<KivKitchenShowroom>(false) : nullptr;
}

KivHudTutorFinger* KivKitchenPage::Finger() const {
    return GameController() ? GameController()->tutorFinger : nullptr;
}

void KivKitchenPage::HideFinger() const {
    if (KivHudTutorFinger* finger = Finger()) finger->ResetAndHide();
}

void KivKitchenPage::Finish(Platform::Vec2 where) {
    if (_isDone) return;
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
