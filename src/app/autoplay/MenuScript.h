#pragma once

#include <string>

#include "app/autoplay/AutoplayStep.h"

namespace PizzaApp::Autoplay {

// The app's first minute: intro, menu, rate-us through the grown-up check, settings (music off, another
// language, close and save), a second start that must bring the choices back, and play.
Script MenuScript();

// The steps that other scripts begin with: the intro shows the logo, the menu lands, play is tapped and
// the loader covers the menu. A step saves its screenshot as `shot` (none when empty).
Step IntroShows(std::string shot);
Step MenuLands(std::string shot);
Step PlayTapped(std::string shot);

}  // namespace PizzaApp::Autoplay
