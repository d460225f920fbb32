#include "app/autoplay/Player.h"

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <optional>
#include <ostream>

#include "app/GameLaunch.h"
#include "app/PizzaProgram.h"
#include "app/RegisterAll.h"
#include "app/autoplay/AutoplayStep.h"
#include "app/autoplay/Session.h"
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
    TempDataFolder(const TempDataFolder&) = delete;
    TempDataFolder& operator=(const TempDataFolder&) = delete;
    const std::filesystem::path& Path() const { return path_; }

private:
    std::filesystem::path path_;
};

class Player {
public:
    Player(const Script& script, const AppOptions& options, std::ostream& out, std::ostream& err)
        : script_(script), options_(options), out_(out), err_(err) {}

    int Play() {
        if (!options_.shotsDir.empty()) {
            std::error_code ec;
            std::filesystem::create_directories(options_.shotsDir, ec);
        }
        for (std::size_t i = 0; i < script_.launches.size(); ++i) {
            if (i > 0)
                out_ << "autoplay " << script_.name
                     << ": starting the game again with the same data folder\n";
            AppOptions launchOptions = options_;
            if (launchOptions.scene.empty()) launchOptions.scene = script_.scene;
            GameLaunch launch;
            if (int code = launch.Open(launchOptions, err_)) return code;
            Session session(launch.World(), launch.Events(), launch.Backend());
            // In a window the play runs at the display's pace, so that it can be watched.
            if (options_.mode == DisplayMode::Window)
                pacer_.emplace(Platform::FramePacer::IntervalFor(launch.Backend()->RefreshRate()));
            for (const Step& step : script_.launches[i]) {
                if (int code = Run(step, session)) return code;
            }
        }
        out_ << "autoplay " << script_.name << ": every step happened\n";
        return 0;
    }

private:
    int Run(const Step& step, Session& session) {
        session.StartStep();
        if (step.act) {
            std::string why = step.act(session);
            if (!why.empty()) return Fail(step, why);
        }
        for (;;) {
            if (!Frame(session, FrameTime)) return Fail(step, "the window was closed");
            std::string missing = step.check ? step.check(session) : std::string();
            if (missing.empty() && !session.FingerDown()) break;
            if (session.StepTime() > step.timeout)
                return Fail(step, "not within " + Seconds(step.timeout) + ": " +
                                      (missing.empty() ? "the finger is still down" : missing));
        }
        out_ << "autoplay " << script_.name << ": " << step.name;
        if (!session.Note().empty()) out_ << " (" << session.Note() << ")";
        out_ << "\n";
        session.SetNote({});
        return step.shot.empty() ? 0 : Shot(step, session);
    }

    bool Frame(Session& session, float dt) {
        if (session.Backend() && !session.Backend()->PollEvents()) return false;
        session.World().Step(dt);
        session.AddTime(dt);
        session.AfterFrame();
        if (pacer_) pacer_->Pace();
        return true;
    }

    int Shot(const Step& step, Session& session) {
        Platform::SdlBackend* backend = session.Backend();
        if (options_.shotsDir.empty() || !backend) return 0;
        // The frame as it stands: drawn once more without letting time pass.
        backend->CaptureNextFrame();
        session.World().Step(0);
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

    const Script& script_;
    const AppOptions& options_;
    std::optional<Platform::FramePacer> pacer_;
    std::ostream& out_;
    std::ostream& err_;
};

}  // namespace

int RunAutoplay(const AppOptions& options, std::ostream& out, std::ostream& err) {
    std::optional<Script> script = FindScript(options.autoplay);
    // Without a data folder of its own the player works in a fresh one: it must neither change the
    // player's real settings nor depend on them.
    std::optional<TempDataFolder> temp;
    AppOptions run = options;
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
    return Player(*script, run, out, err).Play();
}

}  // namespace PizzaApp::Autoplay
