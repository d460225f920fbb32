#include "app/PizzaProgram.h"

#include <SDL.h>

#include <memory>
#include <optional>
#include <ostream>

#include "app/GameLaunch.h"
#include "app/RegisterAll.h"
#include "app/autoplay/Player.h"
#include "platform/app/FrameClock.h"
#include "platform/app/FrameLoop.h"
#include "platform/app/FramePacer.h"
#include "platform/app/SdlBackend.h"
#include "platform/scene/Runtime.h"

namespace PizzaApp {
namespace {

constexpr const char* IntroScene = "Intro";

// A plain run of the game, one frame at a time: until the window closes, or for the asked number of
// frames, with a screenshot of the last one when asked.
class GameRun : public Platform::FrameTask {
public:
    GameRun(const AppOptions& options, std::ostream& out, std::ostream& err)
        : options_(options),
          out_(out),
          err_(err),
          clock_(options.FixedFrameTime() ? 1.f / 60 : 0.f),
          limit_(options.FrameLimit()) {}

    int Open() {
        if (int code = game_.Open(options_, err_)) return code;
        wantShot_ = game_.Backend() && !options_.screenshot.empty();
        // A window's frames keep to the display's refresh, unless the host paces them already.
        if (options_.mode == DisplayMode::Window && !Platform::HostPacesFrames())
            pacer_.emplace(Platform::FramePacer::IntervalFor(game_.Backend()->RefreshRate()));
        return 0;
    }

    bool Frame() override {
        if (limit_ && frames_ >= *limit_) return false;
        Platform::SdlBackend* backend = game_.Backend();
        if (backend && !backend->PollEvents()) return false;
        if (backend && backend->IsHidden()) {
            // Nothing to show: no drawing, no game time, until the window is back. (A browser stops
            // calling a hidden page's frames by itself.)
            if (!Platform::HostPacesFrames() && !backend->WaitWhileHidden()) return false;
            clock_.Restart();
            if (pacer_) pacer_->Restart();
            return true;
        }
        if (wantShot_ && limit_ && frames_ + 1 == *limit_) backend->CaptureNextFrame();
        game_.World().Step(clock_.Next());
        ++frames_;
        if (pacer_) pacer_->Pace(backend->Presented());
        return true;
    }

    int Finish() override {
        Platform::Runtime& runtime = game_.World();
        Platform::SdlBackend* backend = game_.Backend();
        if (wantShot_ && !backend->CapturedFrame()) {
            // The window was closed: draw the scene once more for the picture.
            backend->CaptureNextFrame();
            runtime.Step(0);
        }
        if (options_.mode != DisplayMode::Window)
            out_ << "pizza: ran " << frames_ << " frames of scene \"" << runtime.ActiveSceneName() << "\" "
                 << DisplayModeName(options_.mode) << " (" << static_cast<double>(frames_) / 60.0
                 << " s of game time)\n";
        if (!wantShot_) return 0;
        std::string error;
        if (!backend->SaveCapturedFrame(options_.screenshot, error)) {
            err_ << "pizza: cannot save the screenshot: " << error << "\n";
            return 1;
        }
        out_ << "pizza: saved a screenshot of the last frame to " << options_.screenshot << "\n";
        return 0;
    }

private:
    AppOptions options_;
    std::ostream& out_;
    std::ostream& err_;
    GameLaunch game_;
    Platform::FrameClock clock_;
    std::optional<std::uint64_t> limit_;
    std::optional<Platform::FramePacer> pacer_;
    bool wantShot_ = false;
    std::uint64_t frames_ = 0;
};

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
    auto run = std::make_unique<GameRun>(options, out, err);
    if (int code = run->Open()) return code;
    return Platform::RunFrameLoop(std::move(run));
}

}  // namespace PizzaApp
