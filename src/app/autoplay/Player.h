#pragma once

#include <iosfwd>

#include "app/AppOptions.h"

namespace PizzaApp::Autoplay {

// Plays the script named by --autoplay: it launches the game as the other options say (window,
// offscreen or headless), plays each step through injected pointer input, saves a screenshot at each
// named step when --shots names a folder, and launches again over the same data folder where the script
// asks. Returns 0 when every step happened, 3 with a message naming the step that did not, 1 when no
// window or surface can be opened or a screenshot cannot be saved, 2 when the first scene cannot start.
int RunAutoplay(const AppOptions& options, std::ostream& out, std::ostream& err);

}  // namespace PizzaApp::Autoplay
