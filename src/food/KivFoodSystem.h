#pragma once

#include <string>

#include "engine/ISystem.h"
#include "platform/scene/Component.h"

namespace Kiv::Food {

// The food-game framework's engine system: the little state that outlives a game scene - how many game
// scenes were started in this run, and the food the player chose in games that offer several.
class KivFoodSystem : public Platform::Component, public Zorvel::Core::ISystem {
    PLATFORM_COMPONENT(KivFoodSystem, Platform::Component)

    // None (empty) unless a game sets it.
    const std::string& SelectedFood() const { return _selectedFood; }
    void SetSelectedFood(std::string food) { _selectedFood = std::move(food); }

    // Game scenes started since launch; not kept between runs.
    int PlayCounter() const { return _playCounter; }
    void SetPlayCounter(int count) { _playCounter = count; }

    // Called once at the start of every game scene; returns the new count.
    int IncrementPlayCounter() { return ++_playCounter; }

    void InitSystem() override {}
    void StartSystem(Zorvel::Core::ZEngine&) override {}
    void UpdateSystem(float) override {}

private:
    std::string _selectedFood;
    int _playCounter = 0;
};

}  // namespace Kiv::Food
