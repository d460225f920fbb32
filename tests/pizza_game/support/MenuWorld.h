#pragma once

#include "services/support/PlayerWorld.h"

namespace MenuTest {

// A headless world over this folder's fixtures and the game's own assets, started with the game's engine
// (its real system prefabs, with a recording analytics handler), and a finger.
class MenuWorld : public ServicesTest::PlayerWorld {
public:
    MenuWorld();
};

}  // namespace MenuTest
