#pragma once

#include <filesystem>
#include <iosfwd>
#include <string>

#include "app/AppOptions.h"

namespace PizzaApp {

// The game's content folder: "assets" beside the program when it is installed with one, else the
// source tree's.
std::filesystem::path AssetsFolder();
// The scene a plain start opens: the intro, which shows the studio's logo and then opens the menu.
std::string DefaultScene();

// Runs the game as the options say and returns the program's exit code: 0 after a normal end, 1 when
// no window or surface can be opened or a screenshot cannot be saved, 2 when the engine's prefab or the
// first scene is missing or bad. Tells `out` what it did and `err` what went wrong. In a browser, where
// the browser owns the frame loop, it returns 0 once the game runs, and the page learns the exit code
// when the run ends.
int RunPizza(const AppOptions& options, std::ostream& out, std::ostream& err);

}  // namespace PizzaApp
