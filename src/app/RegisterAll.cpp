#include "app/RegisterAll.h"

#include "audio/AudioComponents.h"
#include "engine/EngineComponents.h"
#include "food/FoodComponents.h"
#include "input/InputComponents.h"
#include "pizza/PizzaComponents.h"
#include "services/ServicesComponents.h"
#include "tween/TweenComponents.h"
#include "ui/UiComponents.h"

namespace PizzaApp {

void RegisterAllComponents(Platform::ComponentRegistry& registry) {
    // Lowest layer first, as the layers stand on each other.
    Platform::RegisterPlatformComponents(registry);
    Zorvel::RegisterEngineComponents(registry);
    Zorvel::Tween::RegisterTweenComponents(registry);
    Zorvel::RegisterInputComponents(registry);
    Zorvel::RegisterAudioComponents(registry);
    Zorvel::RegisterUiComponents(registry);
    Kiv::RegisterServicesComponents(registry);
    Kiv::Food::RegisterFoodComponents(registry);
    Kiv::Pizza::RegisterPizzaComponents(registry);
}

}  // namespace PizzaApp
