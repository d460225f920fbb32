/*
 * Ties a frying pan's events to the hint finger and to the end of the page. Each ingredient added
 * hides the finger, and the pan's done event brings the sound, the steam and Finish. The page
 * keeps the steam it started, so that hiding the page can release it.
 */
#include "food/kitchen/KivKitchenFryPage.h"

#include "engine/ZParticleObject.h"
#include "food/KivFoodGameFryingIngredBase.h"
#include "platform/core/Log.h"
#include "platform/scene/SceneObject.h"

namespace Kiv::Food::Kitchen {

void KivKitchenFryPage::InitGameObject(KivFoodGameController& gc) {
    KivKitchenPage::InitGameObject(gc);
    if (!pan) {
        Platform::Log::ErrorOnce("fry page " + Object().Path() + " needs its pan");
        return;
    }
    pan->OnIngredAdded += [this](KivFoodGameFryingIngredBase*) { HideFinger(); };
    pan->OnIngredsDone += [this] { Fried(); };
}

void KivKitchenFryPage::OnShow() {
    KivKitchenPage::OnShow();
    if (!pan) return;
    if (_isStarted) {
        // The pan was made ready by an earlier showing, so only the hint is renewed.
        HintNext();
        return;
    }
    _isStarted = true;
    pan->OnReady([this] { HintNext(); });
}

// The finger shows the way from the first ingredient still waiting into the pan.
void KivKitchenFryPage::HintNext() {
    for (KivFoodGameFryingIngredBase* ingred : pan->Ingreds()) {
        // An ingredient already in or still pouring needs no hint; if that is true of them all,
        // the finger is not moved.
        if (ingred->IsInPan.Value() || ingred->IsPouring.Value()) continue;
        MoveFinger(ingred->GetTransform().Position().XY(), pan->GetTransform().Position().XY(), {0, 2});
        return;
    }
}

void KivKitchenFryPage::OnHide() {
    KivKitchenPage::OnHide();
    if (_steam && _steam->IsPlaying()) _steam->Release();
    _steam = nullptr;
}

void KivKitchenFryPage::Fried() {
    PlaySound(sfxFrying);
    _steam = PlayParticle(particleFrying, pan->GetTransform().Position().XY());
    Finish(pan->GetTransform().Position().XY());
}

}  // namespace Kiv::Food::Kitchen
