#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "app/autoplay/AutoplayStep.h"

namespace PizzaApp::Autoplay {

// What the soak's own steps did, for its summary.
struct SoakTally {
    int taps = 0;
    int drags = 0;
    int noFreePlace = 0;  // pokes left out: no place free of what takes a press was found
    int looks = 0;
};

// A careless child's tap (or drag, along a few random points) on a random place of the screen where
// nothing takes the press, so that it cannot change what the game script checks nor leave the page
// (no button, tool, ingredient or strip is pressed; a drag passes over them all the same). The place is
// drawn from `seed`, so a run plays again alike.
Step SoakPoke(const std::string& name, std::uint32_t seed, bool drag, std::shared_ptr<SoakTally> tally);

// A look at the picture once no page change or scene change covers it: it must not be one flat colour
// (the camera's clear colour alone, a cover that stayed). Saved as `shot` when the run saves shots; a
// flat picture is also kept as <shotsDir>/flat-<shot>.png.
Step SoakLook(const std::string& name, const std::string& shot, const std::string& shotsDir,
              std::shared_ptr<SoakTally> tally);

// Resident memory of this process, in MB.
double ResidentMb();

}  // namespace PizzaApp::Autoplay
