#pragma once

#include <vector>

#include "food/KivFoodGameObjectBase.h"
#include "platform/render/SpriteRenderer.h"

namespace Kiv::Pizza {

// The ball of dough on the shaping page: with every shaping touch it grows a little and fades, while
// the shaped pizza fades in over it; it is gone once the shape is made.
class KPGamePizzaDough : public Food::KivFoodGameObjectBase {
    PLATFORM_COMPONENT(KPGamePizzaDough, Food::KivFoodGameObjectBase)

    // The ball itself, tinted with the dough colour by the pizza.
    Platform::SpriteRenderer* mainRenderer = nullptr;

    static void Fields(Platform::FieldList<KPGamePizzaDough>& f) {
        f.Add("mainRenderer", &KPGamePizzaDough::mainRenderer);
    }

    void InitGameObject(Food::KivFoodGameController& gc) override;

    // Grows the local x and y scale by deltaScale and gives every picture of the dough that alpha.
    void Shape(float deltaScale, float alpha);
    void OnShapeDone();

private:
    void SetAlpha(float alpha);

    std::vector<Platform::SpriteRenderer*> _renderers;
};

}  // namespace Kiv::Pizza
