/*
 * Counts scoops against maxSteps and lets IsDone close the pot to later calls. InitGameObject sets
 * _isUsable only after both renderers and the bottom picture are found, and Scoop relies on that
 * to use them without checks. ForceDone goes through Scoop as well, so IsDone is set in one place.
 */
#include "food/KivFoodGameScoopable.h"

#include "engine/ResourcesExt.h"
#include "engine/TransformExt.h"
#include "food/KivFoodGameController.h"
#include "food/KivFoodSystem.h"
#include "platform/core/Log.h"
#include "platform/resources/Sprite.h"
#include "platform/scene/SceneObject.h"

namespace Kiv::Food {

namespace {

// Every scoop takes a tenth off the food's scale and a twentieth off its alpha.
constexpr float ScaleStep = 0.1f;
// Both steps are subtracted, not multiplied: an alpha of 1 goes to 0.95, then to 0.90.
constexpr float AlphaStep = 0.05f;

}  // namespace

void KivFoodGameScoopable::InitGameObject(KivFoodGameController& gc) {
    KivFoodGameObjectBase::InitGameObject(gc);
    const std::string food = gc.System() ? gc.System()->SelectedFood() : std::string();
    const std::string path = resourcePrefix + "/" + food;
    auto sprite = Zorvel::ResourcesExt::LoadResource<Platform::Sprite>(path);
    if (!srTarget || !srBaseSauce) {
        Platform::Log::ErrorOnce("pot " + Object().Path() + ": " +
                                 (srTarget ? "no srBaseSauce" : "no srTarget"));
        return;
    }
    if (!sprite) {
        Platform::Log::ErrorOnce("pot " + Object().Path() + ": no picture of the pot's bottom \"" + path +
                                 "\" for the selected food: the ladle cannot scoop");
        return;
    }
    srBaseSauce->sprite = sprite;
    // Hidden until the first Scoop shows it.
    srBaseSauce->Object().SetActive(false);
    _isUsable = true;
}

bool KivFoodGameScoopable::Scoop() {
    if (IsDone.Value() || !_isUsable) return false;
    srBaseSauce->Object().SetActive(true);
    ++_curStep;
    Zorvel::TransformExt::AddScale(srTarget->GetTransform(), -ScaleStep);
    srTarget->color.a -= AlphaStep;
    if (_curStep == maxSteps) IsDone.Next(true);
    // The scoop that empties the pot still returns true; the next one returns false.
    return true;
}

void KivFoodGameScoopable::ForceDone() {
    if (IsDone.Value() || !_isUsable) return;
    // One short of the limit, so the single Scoop below reaches it and sets IsDone.
    _curStep = maxSteps - 1;
    Scoop();
}

}  // namespace Kiv::Food
