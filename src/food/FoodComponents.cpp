#include "food/FoodComponents.h"

#include "food/KivFoodSystem.h"

namespace Kiv::Food {

void RegisterFoodComponents(Platform::ComponentRegistry& registry) {
    registry.Add<KivFoodSystem>();
}

}  // namespace Kiv::Food
