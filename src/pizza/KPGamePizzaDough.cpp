/*
 * Scales and fades the ball of dough as the pizza directs. The growth adds up from call to call,
 * while the alpha is absolute, so the caller passes a fixed step and the current alpha.
 */
#include "pizza/KPGamePizzaDough.h"

#include "engine/SpriteRendererExtensions.h"
#include "engine/TransformExt.h"
#include "platform/scene/SceneObject.h"

namespace Kiv::Pizza {

void KPGamePizzaDough::InitGameObject(Food::KivFoodGameController& gc) {
    KivFoodGameObjectBase::InitGameObject(gc);
    // Collected once; renderers added under the dough later would not fade with it.
    _renderers = Object().GetComponentsInChildren<Platform::SpriteRenderer>(true);
}

void KPGamePizzaDough::Shape(float deltaScale, float alpha) {
    Zorvel::TransformExt::AddScale(GetTransform(), deltaScale);
    SetAlpha(alpha);
}

void KPGamePizzaDough::OnShapeDone() {
    SetAlpha(0);
}

void KPGamePizzaDough::SetAlpha(float alpha) {
    for (Platform::SpriteRenderer* sr : _renderers) Zorvel::SpriteRendererExtensions::SetAlpha(*sr, alpha);
}

}  // namespace Kiv::Pizza
