#pragma once

#include <functional>
#include <string>

#include "food/KivFoodGameObjectBase.h"
#include "platform/scene/Transform.h"

namespace Kiv::Food {

// The wooden peel that slides under the dough and carries it away: Paddle glides the peel onto the
// dough (following it if it moves) and then takes the dough along as its child.
class KivFoodGameDoughPeel : public KivFoodGameObjectBase {
    PLATFORM_COMPONENT(KivFoodGameDoughPeel, KivFoodGameObjectBase)

    static void Fields(Platform::FieldList<KivFoodGameDoughPeel>& f) {
        f.Add("dough", &KivFoodGameDoughPeel::dough);
        f.Add("durationMove", &KivFoodGameDoughPeel::durationMove);
        f.Add("sfxPaddleDone", &KivFoodGameDoughPeel::sfxPaddleDone);
    }

    // What the peel goes to fetch.
    Platform::Transform* dough = nullptr;
    float durationMove = 2;
    std::string sfxPaddleDone;

    void InitGameObject(KivFoodGameController& gc) override;
    // Ignored (with its onDone) while the peel is already on its way.
    void Paddle(std::function<void()> onDone = {});

    // True while the peel slides to the dough.
    bool IsPaddling() const { return _isPaddling; }

private:
    void PlaceAlong(Platform::Vec2 from, float t);
    void Arrive(const std::function<void()>& onDone);

    bool _isPaddling = false;
};

}  // namespace Kiv::Food
