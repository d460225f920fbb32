// Frame times of the game's scene changes, drawn for real offscreen at 1280x720 (Mesa's software
// renderer without a GPU): the intro handing over to the menu, and the menu handing over to another
// scene through the loader's cover (the gallery of pictures stands in for the game scene). Each run is a
// fresh start of the game, so no picture is prepared beforehand; pictures are drawn as in a window,
// where frames never wait for them (patient:1), against the same run drawing every frame complete as
// offscreen pictures are (patient:0). A frame is timed from the start of its
// update until its drawing has finished (glFinish). The counters give the worst frame of the change and
// how many frames took longer than 33 ms (two frames at 60 Hz); the aim is none. The main thread's own
// time in the worst frame is given too: on a busy machine the frames' wall time also holds the waits for
// the processor. PIZZA_BENCH_FRAMES=1 lists the slow frames.
#include <GLES2/gl2.h>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "app/GameLaunch.h"
#include "app/RegisterAll.h"
#include "engine/ZCoreExt.h"
#include "engine/ZEngine.h"
#include "engine/ZTaskQueue.h"
#include "platform/app/SdlBackend.h"
#include "platform/core/Log.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/Runtime.h"
#include "services/KivSceneLoader.h"
#include "support/TempDataFolder.h"

namespace {

constexpr float FrameTime = 1.f / 60;
constexpr double HitchMs = 33;

// The frames of one stretch of a run, in milliseconds.
struct Frames {
    std::vector<double> ms;
    std::vector<double> cpuMs;  // of the main thread: the game's own work in the frame
    double Worst() const { return ms.empty() ? 0 : *std::max_element(ms.begin(), ms.end()); }
    double WorstCpu() const { return cpuMs.empty() ? 0 : *std::max_element(cpuMs.begin(), cpuMs.end()); }
    void Append(const Frames& more, std::size_t from = 0) {
        ms.insert(ms.end(), more.ms.begin() + static_cast<long>(from), more.ms.end());
        cpuMs.insert(cpuMs.end(), more.cpuMs.begin() + static_cast<long>(from), more.cpuMs.end());
    }
    int Over(double limit) const {
        return static_cast<int>(std::count_if(ms.begin(), ms.end(), [limit](double m) { return m > limit; }));
    }
};

double ThreadCpuMs() {
    timespec ts{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &ts);
    return static_cast<double>(ts.tv_sec) * 1e3 + static_cast<double>(ts.tv_nsec) / 1e6;
}

class GameRun {
public:
    explicit GameRun(bool patient) {
        PizzaApp::RegisterAllComponents(Platform::ComponentRegistry::Global());
        PizzaApp::AppOptions options;
        options.mode = PizzaApp::DisplayMode::Offscreen;
        options.dataDir = data_.Path().string();
        std::ostringstream err;
        Platform::Log::SetQuiet(true);
        if (launch_.Open(options, err) != 0) {
            error_ = err.str();
            return;
        }
        // As in a window frames do not wait for pictures; the baseline draws every frame complete, as
        // offscreen pictures are.
        launch_.Backend()->GetRenderer().SetPatientPictures(patient);
    }
    const std::string& Error() const { return error_; }
    Platform::Runtime& World() { return launch_.World(); }

    // Steps and draws frames until `done` holds (or `seconds` of game time have passed).
    Frames Until(const std::function<bool()>& done, float seconds) {
        Frames frames;
        for (float t = 0; t < seconds && !done(); t += FrameTime) {
            auto start = std::chrono::steady_clock::now();
            double cpu = ThreadCpuMs();
            World().Step(FrameTime);
            glFinish();
            frames.ms.push_back(
                std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
            frames.cpuMs.push_back(ThreadCpuMs() - cpu);
        }
        return frames;
    }
    Frames For(float seconds) {
        return Until([] { return false; }, seconds);
    }

private:
    BenchSupport::TempDataFolder data_{"pizza-bench-"};
    PizzaApp::GameLaunch launch_;
    std::string error_;
};

void Report(benchmark::State& state, const Frames& change, const char* what) {
    if (std::getenv("PIZZA_BENCH_FRAMES")) {
        for (std::size_t i = 0; i < change.ms.size(); ++i)
            if (change.ms[i] > HitchMs || change.cpuMs[i] > 16)
                std::fprintf(stderr, "  %s, frame %zu: %.1f ms (main thread %.1f ms)\n", what, i,
                             change.ms[i], change.cpuMs[i]);
    }
    state.SetIterationTime(change.Worst() / 1000);
    state.counters["worst_ms"] = change.Worst();
    state.counters["worst_cpu_ms"] = change.WorstCpu();
    state.counters["over_33ms"] = change.Over(HitchMs);
    state.counters["frames"] = static_cast<double>(change.ms.size());
}

// From the intro's last second to two seconds into the menu (its pictures flying in).
void BM_IntroToMenu(benchmark::State& state) {
    for (auto _ : state) {
        GameRun run(state.range(0) != 0);
        if (!run.Error().empty()) return state.SkipWithError(run.Error().c_str());
        auto inMenu = [&] { return run.World().ActiveSceneName() == "Menu"; };
        Frames intro = run.Until(inMenu, 10);
        Frames change;
        change.Append(intro, intro.ms.size() - std::min<std::size_t>(intro.ms.size(), 60));
        change.Append(run.For(2));
        Report(state, change, "intro to menu");
    }
}
BENCHMARK(BM_IntroToMenu)
    ->ArgName("patient")
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Iterations(3);

// From the menu through the loader's cover (fading in, the load, fading out) into the gallery.
void BM_MenuToGalleryThroughTheLoader(benchmark::State& state) {
    for (auto _ : state) {
        GameRun run(state.range(0) != 0);
        if (!run.Error().empty()) return state.SkipWithError(run.Error().c_str());
        run.Until([&] { return run.World().ActiveSceneName() == "Menu"; }, 10);
        run.For(3);
        auto* engine = Zorvel::Core::ZEngine::Instance();
        auto* loader = engine ? engine->GetSystem<Zorvel::Tasks::ZTaskQueue>(false) : nullptr;
        if (!loader) return state.SkipWithError("the game has no scene loader");
        Zorvel::Core::ZCoreExt::LoadScene(*loader, "Gallery");
        Frames change = run.For(2);
        if (run.World().ActiveSceneName() != "Gallery")
            return state.SkipWithError("the gallery did not load");
        Report(state, change, "menu to gallery");
    }
}
BENCHMARK(BM_MenuToGalleryThroughTheLoader)
    ->ArgName("patient")
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Iterations(3);

}  // namespace

BENCHMARK_MAIN();
