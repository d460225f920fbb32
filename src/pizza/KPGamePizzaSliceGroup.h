#pragma once

#include <memory>
#include <vector>

#include "food/IGameObject.h"
#include "platform/render/Material.h"
#include "platform/scene/Component.h"

namespace Kiv::Pizza {

class KPGamePizzaSlice;

// The cut lines of the pizza, all the slices under this object (hidden ones too). Slice() draws them one
// after another, each starting durationSlice seconds after the one before it and taking as long. The scene
// chooses when: with sliceOnGameOver the lines are drawn as the game ends, else only when asked.
class KPGamePizzaSliceGroup : public Platform::Component, public Food::IGameObject {
    PLATFORM_COMPONENT(KPGamePizzaSliceGroup, Platform::Component)

    // A material whose "_Fill" (0 to 1) says how much of a line is drawn; each slice takes its own copy.
    std::shared_ptr<Platform::Material> fillMaterial;
    float durationSlice = 1;
    bool sliceOnGameOver = false;

    static void Fields(Platform::FieldList<KPGamePizzaSliceGroup>& f) {
        f.Add("fillMaterial", &KPGamePizzaSliceGroup::fillMaterial);
        f.Add("durationSlice", &KPGamePizzaSliceGroup::durationSlice);
        f.Add("sliceOnGameOver", &KPGamePizzaSliceGroup::sliceOnGameOver);
    }

    void PreInitGameObject(Food::KivFoodGameController&) override {}
    void InitGameObject(Food::KivFoodGameController& gc) override;
    void UpdateGameObject(float dt) override;

    void Slice();

    const std::vector<KPGamePizzaSlice*>& Slices() const { return _slices; }

private:
    std::vector<KPGamePizzaSlice*> _slices;
    bool _sliced = false;
};

}  // namespace Kiv::Pizza
