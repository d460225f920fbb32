#pragma once

#include <vector>

#include "app/autoplay/AutoplayStep.h"

namespace PizzaApp::Autoplay {

// The kitchen script's steps through the rolling, chopping and frying stations, from the tap on next
// that opens the rolling station to the last ingredient in the pan.
std::vector<Step> KitchenPrepSteps();

}  // namespace PizzaApp::Autoplay
