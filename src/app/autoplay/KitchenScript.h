#pragma once

#include "app/autoplay/AutoplayStep.h"

namespace PizzaApp::Autoplay {

// The kitchen showroom of the food-game framework, page by page, with taps and drags only: each tool is
// used until its work is done, then the next button leads on; the last page's replay opens it afresh.
Script KitchenScript();

}  // namespace PizzaApp::Autoplay
