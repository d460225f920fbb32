#pragma once

#include <vector>

#include "app/autoplay/AutoplayStep.h"

namespace PizzaApp::Autoplay {

// The kitchen script's steps through the serving stations, from the tap on next that opens the ladling
// station: ladle soup until the plate is full, freeze cream in the ice machine, decorate a cake from the
// topping strip (and throw a piece off), and fill a cone from the paged board of flavours.
std::vector<Step> KitchenServeSteps();

}  // namespace PizzaApp::Autoplay
