#include "app/PizzaProgram.h"

#include <SDL.h>

#include <optional>
#include <ostream>

#include "app/GameLaunch.h"
#include "app/RegisterAll.h"
#include "app/autoplay/Player.h"
#include "platform/app/FrameClock.h"
#include "platform/app/FramePacer.h"
#include "platform/app/SdlBackend.h"
#include "platform/scene/Runtime.h"

namespace PizzaApp {
namespace {

constexpr const char* IntroScene = "Intro";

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

std::string DefaultScene() {
    return IntroScene;
}

int RunPizza(const AppOptions& options, std::ostream& out, std::ostream& err) {
    if (!options.autoplay.empty()) return Autoplay::RunAutoplay(options, out, err);
    RegisterAllComponents(Platform::ComponentRegistry::Global());
    GameLaunch game;
    if (int code = game.Open(options, err)) return code;
    Platform::Runtime& runtime = game.World();
    Platform::SdlBackend* backend = game.Backend();

    Platform::FrameClock clock(options.FixedFrameTime() ? 1.f / 60 : 0.f);
    std::optional<Platform::FramePacer> pacer;
    if (options.mode == DisplayMode::Window)
        pacer.emplace(Platform::FramePacer::IntervalFor(backend->RefreshRate()));
    auto limit = options.FrameLimit();
    bool wantShot = backend && !options.screenshot.empty();
    std::uint64_t frames = 0;
    while (!limit || frames < *limit) {
        if (backend && !backend->PollEvents()) break;
        if (backend && backend->IsHidden()) {
            // Nothing to show: no drawing, no game time, until the window is back.
            if (!backend->WaitWhileHidden()) break;
            clock.Restart();
            if (pacer) pacer->Restart();
            continue;
        }
        if (wantShot && limit && frames + 1 == *limit) backend->CaptureNextFrame();
        runtime.Step(clock.Next());
        ++frames;
        if (pacer) pacer->Pace();
    }
    if (wantShot && !backend->CapturedFrame()) {
        // The window was closed: draw the scene once more for the picture.
        backend->CaptureNextFrame();
        runtime.Step(0);
    }
    if (options.mode != DisplayMode::Window)
        out << "pizza: ran " << frames << " frames of scene \"" << runtime.ActiveSceneName() << "\" "
            << DisplayModeName(options.mode) << " (" << static_cast<double>(frames) / 60.0
            << " s of game time)\n";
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
