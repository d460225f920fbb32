#pragma once

#include "platform/scene/ComponentRegistry.h"

namespace PizzaApp {

// Makes every component type of every layer known to scene files by name.
void RegisterAllComponents(Platform::ComponentRegistry& registry);

}  // namespace PizzaApp
