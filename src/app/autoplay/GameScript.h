#pragma once

#include "app/autoplay/AutoplayStep.h"

namespace PizzaApp::Autoplay {

// A child's game from the menu: the basic ingredients into the bowl (one press released beside one of
// them first), stirring, two flavours from the strip, the button, stirring again; a shape chosen and
// changed once, then the dough shaped with taps and a rub until it has its shape and leaves.
Script GameScript();

}  // namespace PizzaApp::Autoplay
