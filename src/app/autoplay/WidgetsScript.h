#pragma once

#include "app/autoplay/AutoplayStep.h"

namespace PizzaApp::Autoplay {

// The "Widgets" scene: the hold button let go too early and then held to the end, the toppings counted
// to full and one taken away, the carousel swiped both ways and tapped, the question answered yes and
// no, the alert answered.
Script WidgetsScript();

}  // namespace PizzaApp::Autoplay
