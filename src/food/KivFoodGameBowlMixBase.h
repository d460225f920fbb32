#pragma once

#include <string>

#include "engine/ZObservable.h"
#include "platform/scene/Component.h"

namespace Kiv::Food {

class KivFoodGameBowl;

// One possible content of a bowl, known by its id, hidden until the bowl is told it went in. The bowl
// drives it: InitMix once, UpdateMix every frame, Mix when it is to appear; IsDone once it has.
class KivFoodGameBowlMixBase : public Platform::Component {
    PLATFORM_COMPONENT(KivFoodGameBowlMixBase, Platform::Component)

    Zorvel::Generic::ZObservable<bool> IsDone{false};

    virtual std::string Id() const = 0;
    virtual void Mix(float duration) = 0;
    virtual void InitMix(KivFoodGameBowl&) {}
    virtual void UpdateMix(float) {}
};

}  // namespace Kiv::Food
