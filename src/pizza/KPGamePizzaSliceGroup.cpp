/*
 * Gathers the slices below this object, sets each one up and passes the frame time on to them.
 * Drawing starts from Slice() or from the game-over signal, and both rely on the list built in
 * InitGameObject.
 */
#include "pizza/KPGamePizzaSliceGroup.h"

#include "food/KivFoodGameController.h"
#include "pizza/KPGamePizzaSlice.h"
#include "platform/core/Log.h"
#include "platform/scene/SceneObject.h"

namespace Kiv::Pizza {

void KPGamePizzaSliceGroup::InitGameObject(Food::KivFoodGameController& gc) {
    if (!fillMaterial)
        Platform::Log::ErrorOnce("pizza slices " + Object().Path() +
                                 " have no fill material; the lines are drawn with the plain fill");
    _slices = Object().GetComponentsInChildren<KPGamePizzaSlice>(true);
    for (KPGamePizzaSlice* slice : _slices) slice->InitSlice(*this);
    if (sliceOnGameOver)
        gc.IsGameOver.Subscribe([this](bool over) {
            if (over && !_sliced) Slice();
        });
}

void KPGamePizzaSliceGroup::UpdateGameObject(float dt) {
    for (KPGamePizzaSlice* slice : _slices) slice->UpdateSlice(dt);
}

void KPGamePizzaSliceGroup::Slice() {
    _sliced = true;
    // With durationSlice 0.5 the delays are 0, 0.5 and 1, so each line starts as the one before it
    // ends.
    for (std::size_t i = 0; i < _slices.size(); ++i) _slices[i]->Slice(durationSlice * static_cast<float>(i));
}

}  // namespace Kiv::Pizza
