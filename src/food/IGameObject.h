#pragma once

namespace Kiv::Food {

class KivFoodGameController;

// The protocol between the food-game controller and every object that takes part in the game: all
// objects are pre-initialised (where they may make clones and register extra objects), then all are
// initialised (where they fetch systems and subscribe to each other), then all are updated every frame.
class IGameObject {
public:
    virtual ~IGameObject() = default;
    virtual void PreInitGameObject(KivFoodGameController& gc) = 0;
    virtual void InitGameObject(KivFoodGameController& gc) = 0;
    virtual void UpdateGameObject(float dt) = 0;
};

}  // namespace Kiv::Food
