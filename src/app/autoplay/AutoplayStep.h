#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "app/AppOptions.h"

namespace PizzaApp::Autoplay {

class Session;

// One step of a script: something the player does (a tap, or nothing), then what must come of it within
// `timeout` seconds of game time. Both answer an empty text when all is well, otherwise what is wrong
// ("the settings panel is not shown"), which becomes the player's message when the step does not happen.
struct Step {
    std::string name;
    std::function<std::string(Session&)> act;
    std::function<std::string(Session&)> check;
    float timeout = 5;
    // Saved as <shots>/<shot>.png once the step has happened; none when empty.
    std::string shot;
};

// A script: one or more launches of the app over the same data folder, each a list of steps.
struct Script {
    std::string name;
    std::string summary;
    // The scene each launch opens first, unless the options name one; empty: the game's first scene.
    std::string scene;
    std::vector<std::vector<Step>> launches;
    // For runs too long to list beforehand: called when a launch's steps are over, it gives that launch's
    // next steps (the finished ones are let go); none ends the launch.
    std::function<std::vector<Step>()> more;
};

// A fresh copy of the script of that name (scripts carry state from step to step); none when unknown.
std::optional<Script> FindScript(const std::string& name);
// The same for scripts that follow the command line's options too (the soak's games and seed).
std::optional<Script> FindScript(const std::string& name, const AppOptions& options);
std::vector<std::string> ScriptNames();

}  // namespace PizzaApp::Autoplay
