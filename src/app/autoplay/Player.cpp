#include "app/autoplay/Player.h"

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <optional>
#include <ostream>
#include <random>
#include <utility>

#include "app/GameLaunch.h"
#include "app/PizzaProgram.h"
#include "app/RegisterAll.h"
#include "app/autoplay/AutoplayStep.h"
#include "app/autoplay/Session.h"
#include "platform/app/FrameLoop.h"
#include "platform/app/FramePacer.h"
#include "platform/app/SdlBackend.h"
#include "platform/events/EventSystem.h"
#include "platform/scene/Runtime.h"

namespace PizzaApp::Autoplay {

namespace {

constexpr float FrameTime = 1.f / 60;

std::string Seconds(float s) {
    std::string text = std::to_string(s);
    text.erase(text.find_last_not_of('0') + 1);
    if (text.back() == '.') text.pop_back();
    return text + " s";
}

// A new folder under the system's temporary folder, removed again at the end.
class TempDataFolder {
public:
    TempDataFolder() {
        std::string pattern = (std::filesystem::temp_directory_path() / "pizza-autoplay-XXXXXX").string();
        if (mkdtemp(pattern.data())) path_ = pattern;
    }
    ~TempDataFolder() {
        std::error_code ec;
        if (!path_.empty()) std::filesystem::remove_all(path_, ec);
    }
    TempDataFolder(TempDataFolder&& other) noexcept : path_(std::exchange(other.path_, {})) {}
    TempDataFolder& operator=(TempDataFolder&&) = delete;
    const std::filesystem::path& Path() const { return path_; }

private:
    std::filesystem::path path_;
};

// Plays a script one frame at a time: each step's act, then frames until its check holds; at the end
// of a launch's steps the game is closed and, when the script asks, launched again.
class Player : public Platform::FrameTask {
public:
    Player(Script script, AppOptions options, std::optional<TempDataFolder> temp, std::ostream& out,
           std::ostream& err)
        : script_(std::move(script)),
          options_(std::move(options)),
          temp_(std::move(temp)),
          out_(out),
          err_(err) {
        if (!options_.shotsDir.empty()) {
            std::error_code ec;
            std::filesystem::create_directories(options_.shotsDir, ec);
        }
    }

    bool Frame() override {
        if (result_) return false;
        if (!session_ && !Launch()) return false;
        const Step& step = script_.launches[launch_][step_];
        if (!acted_) {
            session_->StartStep();
            acted_ = true;
            if (step.act) {
                std::string why = step.act(*session_);
                if (!why.empty()) return End(Fail(step, why));
            }
        }
        if (session_->Backend() && !session_->Backend()->PollEvents())
            return End(Fail(step, "the window was closed"));
        session_->World().Step(FrameTime);
        session_->AddTime(FrameTime);
        session_->AfterFrame();
        if (pacer_) pacer_->Pace();
        std::string missing = step.check ? step.check(*session_) : std::string();
        if (!missing.empty() || session_->FingerDown()) {
            if (session_->StepTime() <= step.timeout) return true;
            return End(Fail(step, "not within " + Seconds(step.timeout) + ": " +
                                      (missing.empty() ? "the finger is still down" : missing)));
        }
        if (int code = Happened(step)) return End(code);
        NextStep();
        return true;
    }

    int Finish() override {
        session_.reset();
        game_.reset();
        return result_.value_or(0);
    }

private:
    // Opens the game for the next launch that has steps; false when the script is over or the game did
    // not open.
    bool Launch() {
        while (launch_ < script_.launches.size() && script_.launches[launch_].empty()) ++launch_;
        if (launch_ == script_.launches.size()) {
            out_ << "autoplay " << script_.name << ": every step happened\n";
            return End(0);
        }
        if (launch_ > 0)
            out_ << "autoplay " << script_.name << ": starting the game again with the same data folder\n";
        AppOptions launchOptions = options_;
        if (launchOptions.scene.empty()) launchOptions.scene = script_.scene;
        game_ = std::make_unique<GameLaunch>();
        if (int code = game_->Open(launchOptions, err_)) return End(code);
        session_ = std::make_unique<Session>(game_->World(), game_->Events(), game_->Backend());
        // In a window the play runs at the display's pace, so that it can be watched (a browser paces
        // the frames itself).
        if (options_.mode == DisplayMode::Window && !Platform::HostPacesFrames())
            pacer_.emplace(Platform::FramePacer::IntervalFor(game_->Backend()->RefreshRate()));
        step_ = 0;
        acted_ = false;
        return true;
    }

    void NextStep() {
        acted_ = false;
        if (++step_ < script_.launches[launch_].size()) return;
        if (script_.more) {
            std::vector<Step> next = script_.more();
            if (!next.empty()) {
                script_.launches[launch_] = std::move(next);
                step_ = 0;
                return;
            }
        }
        session_.reset();
        game_.reset();
        ++launch_;
    }

    int Happened(const Step& step) {
        out_ << "autoplay " << script_.name << ": " << step.name;
        if (!session_->Note().empty()) out_ << " (" << session_->Note() << ")";
        out_ << "\n";
        session_->SetNote({});
        return step.shot.empty() ? 0 : Shot(step);
    }

    int Shot(const Step& step) {
        Platform::SdlBackend* backend = session_->Backend();
        if (options_.shotsDir.empty() || !backend) return 0;
        // The frame as it stands: drawn once more without letting time pass.
        backend->CaptureNextFrame();
        session_->World().Step(0);
        std::filesystem::path file = std::filesystem::path(options_.shotsDir) / (step.shot + ".png");
        std::string error;
        if (!backend->SaveCapturedFrame(file, error)) {
            err_ << "pizza: autoplay cannot save the screenshot " << file.string() << ": " << error << "\n";
            return 1;
        }
        out_ << "autoplay " << script_.name << ": saved " << file.string() << "\n";
        return 0;
    }

    int Fail(const Step& step, const std::string& why) {
        err_ << "pizza: autoplay " << script_.name << ": step \"" << step.name << "\" did not happen: " << why
             << "\n";
        return 3;
    }

    bool End(int code) {
        result_ = code;
        return false;
    }

    Script script_;
    AppOptions options_;
    std::optional<TempDataFolder> temp_;  // removed after the game that used it has closed
    std::ostream& out_;
    std::ostream& err_;
    std::unique_ptr<GameLaunch> game_;
    std::unique_ptr<Session> session_;
    std::optional<Platform::FramePacer> pacer_;
    std::size_t launch_ = 0;
    std::size_t step_ = 0;
    bool acted_ = false;
    std::optional<int> result_;
};

}  // namespace

int RunAutoplay(const AppOptions& options, std::ostream& out, std::ostream& err) {
    AppOptions run = options;
    // A run is seeded, so that a script can tell how to play it again alike.
    if (!run.seed) run.seed = std::random_device{}();
    std::optional<Script> script = FindScript(run.autoplay, run);
    // Without a data folder of its own the player works in a fresh one: it must neither change the
    // player's real settings nor depend on them.
    std::optional<TempDataFolder> temp;
    if (run.dataDir.empty()) {
        temp.emplace();
        if (temp->Path().empty()) {
            err << "pizza: autoplay cannot make a data folder under "
                << std::filesystem::temp_directory_path().string() << "\n";
            return 1;
        }
        run.dataDir = temp->Path().string();
    }
    if (!script) {
        err << "pizza: no autoplay script \"" << options.autoplay << "\" (known:";
        for (const std::string& name : ScriptNames()) err << " " << name;
        err << ")\n";
        return 2;
    }
    RegisterAllComponents(Platform::ComponentRegistry::Global());
    out << "autoplay " << script->name << ": " << script->summary << " (data folder " << run.dataDir << ")\n";
    return Platform::RunFrameLoop(
        std::make_unique<Player>(std::move(*script), std::move(run), std::move(temp), out, err));
}

}  // namespace PizzaApp::Autoplay
