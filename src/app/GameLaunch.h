#pragma once

#include <memory>
#include <ostream>

#include "app/AppOptions.h"

namespace Platform {
class EventSystem;
class Runtime;
class SdlBackend;
class SdlPointerInput;
}  // namespace Platform

namespace PizzaApp {

// "in a window", "offscreen" or "headless", for messages.
const char* DisplayModeName(DisplayMode mode);

// One start of the app, as the options ask for it: the runtime over the game's assets, drawing for the
// display mode (none when headless), sound, the event system, the address opener, the engine with its
// systems (prefabs/Engine.json, kept across scene loads), and the first scene. Tests and checks that
// need a scene as the player meets it start it this way.
class GameLaunch {
public:
    GameLaunch();
    ~GameLaunch();

    // 0 when the game runs, else the program's exit code with one reason written to `err`:
    // 1 when nothing can be drawn, 2 when the engine's prefab or the first scene is missing or bad.
    int Open(const AppOptions& options, std::ostream& err);

    Platform::Runtime& World() const { return *world_; }
    Platform::SdlBackend* Backend() const { return backend_; }
    Platform::EventSystem& Events() const { return *events_; }

private:
    std::unique_ptr<Platform::Runtime> world_;
    Platform::SdlBackend* backend_ = nullptr;
    Platform::EventSystem* events_ = nullptr;
    std::unique_ptr<Platform::SdlPointerInput> pointerInput_;
};

}  // namespace PizzaApp
