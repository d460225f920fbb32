/*
 * Collects the sprites under the group once at init and copies each alpha pushed into Alpha to
 * them; adopted sprites join the same list.
 */
#include "food/KivFoodGameIngredGroup.h"

#include "platform/render/SpriteRenderer.h"
#include "platform/scene/SceneObject.h"

namespace Kiv::Food {

void KivFoodGameIngredGroup::InitGameObject(KivFoodGameController& gc) {
    KivFoodGameObjectBase::InitGameObject(gc);
    _renderers = Object().GetComponentsInChildren<Platform::SpriteRenderer>(true);
    Alpha.Subscribe([this](float a) {
        for (Platform::SpriteRenderer* r : _renderers) r->color.a = a;
    });
    // Pushed after subscribing, so the gathered sprites take initAlpha.
    Alpha.Next(initAlpha);
}

void KivFoodGameIngredGroup::AddRenderer(Platform::SpriteRenderer* r) {
    if (!r) return;
    _renderers.push_back(r);
    r->color.a = Alpha.Value();
    r->Object().SetParent(&Object(), true);
}

}  // namespace Kiv::Food
