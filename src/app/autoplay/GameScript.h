#pragma once

#include "app/autoplay/AutoplayStep.h"

namespace PizzaApp::Autoplay {

// Three whole games from the menu, as a child plays them. Each: the basic ingredients into the bowl,
// stirring, flavours from the strip, the button, stirring again; a shape, then the dough shaped with taps
// and a rub; sauce ingredients into the pan and stirred; sauce painted, cheese grated, toppings placed,
// bake; the bake watched, the end screen, three bites. The first game leaves by replay, the second (other
// choices, the bake pressed early) by replay, the third (quick: painting and grating skipped at once, one
// piece) by home, which alone brings the review prompt; the menu opens again.
Script GameScript();

}  // namespace PizzaApp::Autoplay
