#include "app/PizzaProgram.h"

#include <SDL.h>

#include <memory>
#include <ostream>

#include "app/RegisterAll.h"
#include "app/autoplay/Player.h"
#include "platform/app/FrameClock.h"
#include "platform/app/Runtime.h"
#include "platform/app/SdlBackend.h"
#include "platform/app/UrlOpener.h"
#include "platform/audio/AudioBackend.h"
#include "platform/core/Log.h"
#include "platform/events/EventSystem.h"

namespace PizzaApp {
namespace {

constexpr const char* IntroScene = "Intro";
constexpr const char* GalleryScene = "Gallery";

const char* ModeName(DisplayMode mode) {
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

}  // namespace

std::filesystem::path AssetsFolder() {
    if (char* base = SDL_GetBasePath()) {
        std::filesystem::path beside = std::filesystem::path(base) / "assets";
        SDL_free(base);
        std::error_code ec;
        if (std::filesystem::is_directory(beside / "scenes", ec)) return beside;
    }
    return PIZZA_ASSETS_DIR;
}

std::string DefaultScene(const Platform::Resources& resources) {
    return resources.Find(std::string("scenes/") + IntroScene, {".json"}) ? IntroScene : GalleryScene;
}

int RunPizza(const AppOptions& options, std::ostream& out, std::ostream& err) {
    if (!options.autoplay.empty()) return Autoplay::RunAutoplay(options, out, err);
    RegisterAllComponents(Platform::ComponentRegistry::Global());
    Platform::RuntimeOptions runtimeOptions;
    runtimeOptions.assetRoots = {AssetsFolder()};
    runtimeOptions.dataFolder = options.dataDir;
    runtimeOptions.screenWidth = options.width;
    runtimeOptions.screenHeight = options.height;
    Platform::Runtime runtime(runtimeOptions);

    Platform::SdlBackend* backend = nullptr;
    if (options.mode != DisplayMode::Headless) {
        Platform::SdlBackendOptions backendOptions;
        backendOptions.offscreen = options.mode == DisplayMode::Offscreen;
        backendOptions.width = options.width;
        backendOptions.height = options.height;
        std::string error;
        backend = Platform::SdlBackend::Install(runtime, backendOptions, error);
        if (!backend) {
            err << "pizza: cannot draw " << ModeName(options.mode) << ": " << error << "\n";
            if (options.mode == DisplayMode::Window)
                err << "pizza: without a display, try --offscreen or --headless\n";
            return 1;
        }
    }
    Platform::InstallAudio(runtime, options.mode == DisplayMode::Window ? Platform::AudioBackend::Sdl
                                                                        : Platform::AudioBackend::Headless);
    Platform::EventSystem& events = Platform::EventSystem::Install(runtime);
    if (backend) backend->OnEvent.Add([&events](const SDL_Event& e) { events.HandleSdlEvent(e); });
    // In a window, addresses open in the system's browser or store; otherwise they are only recorded.
    if (options.mode == DisplayMode::Window) runtime.AddModule(std::make_unique<Platform::SystemUrlOpener>());

    std::string scene = options.scene.empty() ? DefaultScene(runtime.Assets()) : options.scene;
    // The reason goes out once, in the program's own words, rather than also through the error log.
    Platform::Log::SetQuiet(true);
    bool loaded = runtime.LoadSceneNow(scene);
    Platform::Log::SetQuiet(false);
    if (!loaded) {
        err << "pizza: cannot start scene \"" << scene << "\": " << runtime.LastLoadError() << "\n";
        return 2;
    }

    Platform::FrameClock clock(options.FixedFrameTime() ? 1.f / 60 : 0.f);
    auto limit = options.FrameLimit();
    bool wantShot = backend && !options.screenshot.empty();
    std::uint64_t frames = 0;
    while (!limit || frames < *limit) {
        if (backend && !backend->PollEvents()) break;
        if (wantShot && limit && frames + 1 == *limit) backend->CaptureNextFrame();
        runtime.Step(clock.Next());
        ++frames;
    }
    if (wantShot && !backend->CapturedFrame()) {
        // The window was closed: draw the scene once more for the picture.
        backend->CaptureNextFrame();
        runtime.Step(0);
    }
    if (options.mode != DisplayMode::Window)
        out << "pizza: ran " << frames << " frames of scene \"" << runtime.ActiveSceneName() << "\" "
            << ModeName(options.mode) << " (" << static_cast<double>(frames) / 60.0 << " s of game time)\n";
    if (wantShot) {
        std::string error;
        if (!backend->SaveCapturedFrame(options.screenshot, error)) {
            err << "pizza: cannot save the screenshot: " << error << "\n";
            return 1;
        }
        out << "pizza: saved a screenshot of the last frame to " << options.screenshot << "\n";
    }
    return 0;
}

}  // namespace PizzaApp
