#pragma once

#include "app/autoplay/AutoplayStep.h"

namespace PizzaApp::Autoplay {

// The app's first minute: intro, menu, rate-us through the grown-up check, settings (music off, another
// language, close and save), a second start that must bring the choices back, and play.
Script MenuScript();

}  // namespace PizzaApp::Autoplay
