#pragma once

#include <memory>
#include <string>
#include <vector>

#include "app/autoplay/AutoplayStep.h"
#include "app/autoplay/GameSteps.h"

namespace PizzaApp::Autoplay {

// The game script with a child who walks away: on every page of every game, once the page has arrived,
// nothing touches the game for five minutes of game time. The objects, the particle effects playing and
// the sounds playing are the same at the end of each wait as at its start, and the game's next step still
// happens. Headless and offscreen runs step game time without waiting, so the waits take seconds.
Script IdleScript();

// The steps with a wait of `seconds` after the arrival step (the first step) of each page's steps in
// them, the pages being known by their arrival step's name. Each wait checks that it is on the page after
// the one waited on before, so a page of the game without a wait (its steps function missing from
// `pages`) ends the run with a message naming it; a last step checks that the last game's pages were
// all waited on.
std::vector<Step> WithIdleWaits(std::vector<Step> steps, const std::vector<PageStepsFunction>& pages,
                                float seconds);

}  // namespace PizzaApp::Autoplay
