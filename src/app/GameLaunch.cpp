#include "app/GameLaunch.h"

#include <SDL.h>

#include <string>

#include "app/PizzaProgram.h"
#include "platform/app/SdlBackend.h"
#include "platform/app/SdlPointerInput.h"
#include "platform/app/UrlOpener.h"
#include "platform/audio/AudioBackend.h"
#include "platform/events/EventSystem.h"
#include "platform/scene/Runtime.h"

namespace PizzaApp {

const char* DisplayModeName(DisplayMode mode) {
    switch (mode) {
        case DisplayMode::Window:
            return "in a window";
        case DisplayMode::Offscreen:
            return "offscreen";
        case DisplayMode::Headless:
            return "headless";
    }
    return "";
}

namespace {

// The prefab of the engine with every system the game uses.
constexpr const char* EnginePrefab = "Engine";

}  // namespace

GameLaunch::GameLaunch() = default;
GameLaunch::~GameLaunch() = default;

int GameLaunch::Open(const AppOptions& options, std::ostream& err) {
    Platform::RuntimeOptions runtimeOptions;
    runtimeOptions.assetRoots = {AssetsFolder()};
    runtimeOptions.dataFolder = options.dataDir;
    runtimeOptions.screenWidth = options.width;
    runtimeOptions.screenHeight = options.height;
    runtimeOptions.seed = options.seed;
    world_ = std::make_unique<Platform::Runtime>(runtimeOptions);
    Platform::Runtime& runtime = *world_;
    // The size asked for is the window's; without one the game is shown in it as it would be in a window.
    runtime.SetWindow(options.width, options.height, runtime.Dpi());

    if (options.mode != DisplayMode::Headless) {
        Platform::SdlBackendOptions backendOptions;
        backendOptions.offscreen = options.mode == DisplayMode::Offscreen;
        backendOptions.width = options.width;
        backendOptions.height = options.height;
        std::string error;
        backend_ = Platform::SdlBackend::Install(runtime, backendOptions, error);
        if (!backend_) {
            err << "pizza: cannot draw " << DisplayModeName(options.mode) << ": " << error << "\n";
            if (options.mode == DisplayMode::Window)
                err << "pizza: without a display, try --offscreen or --headless\n";
            return 1;
        }
    }
    Platform::InstallAudio(runtime, options.mode == DisplayMode::Window ? Platform::AudioBackend::Sdl
                                                                        : Platform::AudioBackend::Headless);
    events_ = &Platform::EventSystem::Install(runtime);
    if (backend_) {
        pointerInput_ = std::make_unique<Platform::SdlPointerInput>(runtime, *events_);
        backend_->OnEvent.Add([this](const SDL_Event& e) { pointerInput_->Handle(e); });
    }
    // In a window, addresses open in the system's browser or store; otherwise they are only recorded.
    // The automatic player only records them too: it must not open pages on the desktop it runs on.
    if (options.mode == DisplayMode::Window && options.autoplay.empty()) {
        runtime.AddModule(std::make_unique<Platform::SystemUrlOpener>());
    } else {
        runtime.AddModule(std::make_unique<Platform::RecordingUrlOpener>());
    }

    // The engine and its systems come before the first scene, whichever it is, so that a scene opened
    // directly runs as it does when reached through the intro.
    std::string error;
    auto engine = runtime.Assets().Prefab(EnginePrefab, error);
    if (!engine) {
        err << "pizza: cannot create the engine: " << error << "\n";
        return 2;
    }
    runtime.CloneUnder(*engine);

    std::string scene = options.scene.empty() ? DefaultScene() : options.scene;
    // The reason goes out once, in the program's own words, rather than also through the error log.
    if (!runtime.LoadSceneNow(scene, error)) {
        err << "pizza: cannot start scene \"" << scene << "\": " << error << "\n";
        return 2;
    }
    return 0;
}

}  // namespace PizzaApp
