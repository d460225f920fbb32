/*
 * Fills the bowl in two ways: AddIngred reveals a picture already placed under the bowl, while
 * AddFlavor, called through the controller's OnSelectDoughIngred, clones a new one from the
 * template. Stir fades both kinds. InitGameObject has to run first, since it collects the pictures
 * and subscribes to the controller.
 */
#include "pizza/KPGameMixBowl.h"

#include "audio/ZSfxManager.h"
#include "engine/ResourcesExt.h"
#include "engine/SceneObjectExt.h"
#include "engine/ZParticlePool.h"
#include "food/KivFoodGameController.h"
#include "pizza/KPGameBowlFlavor.h"
#include "pizza/KPGameController.h"
#include "pizza/KPGameMixBowlIngred.h"
#include "platform/core/Log.h"
#include "platform/resources/Sprite.h"
#include "platform/scene/SceneObject.h"

namespace Kiv::Pizza {

void KPGameMixBowl::InitGameObject(Food::KivFoodGameController& gc) {
    KivFoodGameObjectBase::InitGameObject(gc);
    _controller = gc.As<KPGameController>();
    _ingreds = Object().GetComponentsInChildren<KPGameMixBowlIngred>(true);
    if (templateFlavor) templateFlavor->Object().SetActive(false);
    if (_controller) _controller->OnSelectDoughIngred += {this, &KPGameMixBowl::AddFlavor};
}

void KPGameMixBowl::AddIngred(const std::string& id) {
    KPGameMixBowlIngred* ingred = nullptr;
    for (KPGameMixBowlIngred* candidate : _ingreds)
        if (candidate->id == id) {
            ingred = candidate;
            break;
        }
    if (!ingred) return;
    ingred->Add();
    OnIngredAdded.Raise(ingred);
    // With three pictures the third call raises OnMixDone, after its OnIngredAdded and without
    // waiting for that picture to fade in. The counter rises at each call with a known id, so a
    // caller must add an ingredient once only, as KPGameMixIngred does through _isSelected.
    if (++_addedCounter == static_cast<int>(_ingreds.size())) OnMixDone.Raise();
}

void KPGameMixBowl::Stir(float dt) {
    for (KPGameMixBowlIngred* ingred : _ingreds) ingred->ReduceAlpha(dt);
    for (KPGameBowlFlavor* flavor : _flavors) flavor->ReduceAlpha(dt);
}

// The flavour flies from initFlavorPos into the bowl; it counts once it has landed.
void KPGameMixBowl::AddFlavor(std::string id) {
    if (!templateFlavor) {
        Platform::Log::ErrorOnce("bowl " + Object().Path() + " has no templateFlavor to show a flavour with");
        return;
    }
    std::string path = resourceFlavorPath + "/" + id;
    auto sprite = Zorvel::ResourcesExt::LoadResource<Platform::Sprite>(path, false);
    // A missing picture is only logged; the flavour is still cloned and sent on its way.
    if (!sprite)
        Platform::Log::ErrorOnce("bowl " + Object().Path() + ": no flavour picture \"" + path + "\"");
    auto* flavor = Zorvel::SceneObjectExt::Clone<KPGameBowlFlavor>(templateFlavor->Object(), &Object());
    if (!flavor) return;
    flavor->Object().SetActive(true);
    Platform::Vec2 from = initFlavorPos ? initFlavorPos->Position().XY() : GetTransform().Position().XY();
    // Joining _flavors only in this callback keeps Stir from fading a flavour still in flight.
    flavor->Init(id, sprite, from, GetTransform().Position().XY(), [this, flavor] {
        if (_sfx) _sfx->PlaySound(sfxAddedFlavor);
        if (_particlePool) _particlePool->Activate(particleAddedFlavor, flavor->GetTransform().Position());
        _flavors.push_back(flavor);
    });
}

}  // namespace Kiv::Pizza
