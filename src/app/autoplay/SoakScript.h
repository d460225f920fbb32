#pragma once

#include "app/AppOptions.h"
#include "app/autoplay/AutoplayStep.h"

namespace PizzaApp::Autoplay {

// A long run of games in one launch, as a careless child plays them: the game script's games in turn
// (`--games` of them, 1,000 headless and 50 otherwise by default), one after the other as the script
// leads from each to the next (replay), and after its last one (home, or the end of its last page) a new
// game from the menu's play or loaded afresh the way replay loads it. Between the steps a second finger
// taps and drags at random on places where nothing takes the press, and, when drawing, the picture is
// looked at now and then: it must never be one flat colour. Once each game has opened, what it holds
// (objects, sound channels, textures) is what the second game held and the resident memory has not grown
// by more than a few MB. Every random choice follows `--seed`, so a failed run plays again alike; the
// summary names it, with the games played and the memory at the start and the end.
Script SoakScript(const AppOptions& options);

}  // namespace PizzaApp::Autoplay
