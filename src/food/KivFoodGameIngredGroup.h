#pragma once

#include <vector>

#include "engine/ZObservable.h"
#include "food/KivFoodGameObjectBase.h"
#include "platform/render/SpriteRenderer.h"

namespace Kiv::Food {

// A set of sprites with one common alpha: every sprite under the group, and every sprite it adopts
// later, takes each alpha pushed into Alpha.
class KivFoodGameIngredGroup : public KivFoodGameObjectBase {
    PLATFORM_COMPONENT(KivFoodGameIngredGroup, KivFoodGameObjectBase)

    static void Fields(Platform::FieldList<KivFoodGameIngredGroup>& f) {
        f.Add("initAlpha", &KivFoodGameIngredGroup::initAlpha);
    }

    Zorvel::Generic::ZObservable<float> Alpha{0};
    float initAlpha = 1;

    void InitGameObject(KivFoodGameController& gc) override;
    // Adopts the sprite: it takes the group's alpha and becomes a child of the group where it stands.
    void AddRenderer(Platform::SpriteRenderer* r);

    const std::vector<Platform::SpriteRenderer*>& Renderers() const { return _renderers; }

private:
    std::vector<Platform::SpriteRenderer*> _renderers;
};

}  // namespace Kiv::Food
