/*
 * Keeps one object for each ingredient id and fades them together with the water. AddNewIngred
 * finds or clones the object and starts its flight, and the flight's callback leads to OnLanded,
 * which sets the drawing order, plays the effects and tells the listeners. An ingredient's place
 * in _ingreds also decides where it lands, so the order of that list must not change while
 * ingredients are flying.
 */
#include "pizza/KPGamePan.h"

#include "audio/ZSfxManager.h"
#include "engine/ComponentExt.h"
#include "engine/SpriteRendererExtensions.h"
#include "engine/ZParticlePool.h"
#include "pizza/KPGamePanIngredBase.h"
#include "platform/core/Log.h"
#include "platform/scene/SceneObject.h"

namespace Kiv::Pizza {

void KPGamePan::InitGameObject(Food::KivFoodGameController& gc) {
    KivFoodGameObjectBase::InitGameObject(gc);
    std::string path = Object().Path();
    if (!templateIngred)
        Platform::Log::ErrorOnce("pan " + path + ": no templateIngred to show an ingredient with");
    if (!parentIngreds)
        Platform::Log::ErrorOnce("pan " + path + ": no parentIngreds to put the ingredients in");
    if (!srWater) Platform::Log::ErrorOnce("pan " + path + ": no water (srWater)");
    if (templateIngred) templateIngred->Object().SetActive(false);
}

// A repeated id reuses its object but animates it again, so _landedCount counts landings, not
// different ingredients.
void KPGamePan::AddNewIngred(const std::string& id) {
    KPGamePanIngredBase* ingred = GetOrCreate(id);
    if (!ingred) return;
    ingred->AnimateToPan([this, ingred] { OnLanded(*ingred); });
}

void KPGamePan::Stir(float a) {
    if (srWater) Zorvel::SpriteRendererExtensions::SetAlpha(*srWater, a);
    for (KPGamePanIngredBase* ingred : _ingreds) ingred->SetAlpha(a);
}

void KPGamePan::OnStirDone() {
    // Hiding the parent hides all the clones at once; they stay in _ingreds.
    if (parentIngreds) parentIngreds->Object().SetActive(false);
}

Platform::Vec2 KPGamePan::StartPos() const {
    return initAddNewPos ? initAddNewPos->Position().XY() : GetTransform().Position().XY();
}

Platform::Vec2 KPGamePan::LandingPos(const KPGamePanIngredBase& ingred) const {
    Platform::Vec2 at = GetTransform().Position().XY();
    if (landOffsets.empty()) return at;
    std::size_t index = 0;
    while (index < _ingreds.size() && _ingreds[index] != &ingred) ++index;
    // The offsets are reused in a circle: with three of them the fifth ingredient has index 4, and
    // 4 % 3 = 1 gives the second offset. An ingredient not yet in the list gets the list's size as
    // index, which is the place it will take when added.
    return at + landOffsets[index % landOffsets.size()];
}

KPGamePanIngredBase* KPGamePan::GetOrCreate(const std::string& id) {
    for (KPGamePanIngredBase* ingred : _ingreds)
        if (ingred->Id() == id) return ingred;
    if (!templateIngred || !parentIngreds) return nullptr;
    auto* ingred =
        Zorvel::ComponentExt::Clone<KPGamePanIngredBase>(*templateIngred, &parentIngreds->Object());
    if (!ingred) return nullptr;
    // The template was switched off at the start, so the clone is switched on explicitly.
    ingred->Object().SetActive(true);
    ingred->Init(*this, id);
    // Raised after Init, so listeners can read the id and picture, but before the ingredient
    // appears in Ingreds().
    OnIngredAdded.Raise(ingred);
    _ingreds.push_back(ingred);
    return ingred;
}

// It lies in the water, under the water's picture.
void KPGamePan::OnLanded(KPGamePanIngredBase& ingred) {
    if (ingred.Renderer() && srWater) ingred.Renderer()->sortingOrder = srWater->sortingOrder - 1;
    if (_sfx) _sfx->PlaySound(sfxAddIngred);
    if (_particlePool) _particlePool->Activate(particleAddIngred, ingred.GetTransform().Position());
    // Counted before the event, so listeners read a LandedCount that includes this landing.
    ++_landedCount;
    OnIngredLanded.Raise(&ingred);
}

}  // namespace Kiv::Pizza
