#pragma once

#include "app/AppOptions.h"
#include "app/autoplay/AutoplayStep.h"

namespace PizzaApp::Autoplay {

// A long run of games in one launch, as a careless child plays them: the game script's games again and
// again (`--games`, 1,000 headless and 50 otherwise by default), each ended by loading the game scene
// afresh the way replay does (or by play, when the script ends at the menu), with random taps and drags
// between the steps on places where nothing takes them, and, when drawing, looks at the picture that
// must never be one flat colour. Once each game has opened, what the game holds (objects, sound
// channels, textures) is the same as in the second game and the resident memory has not grown by more
// than a few MB. Every random choice follows `--seed`, so a failed run plays again alike; the summary
// names it, with the games played and the memory at the start and the end.
Script SoakScript(const AppOptions& options);

}  // namespace PizzaApp::Autoplay
