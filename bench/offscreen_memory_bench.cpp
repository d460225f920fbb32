// Resident memory of a long offscreen run of a scene (the menu unless PIZZA_MEMORY_SCENE names another),
// started as `pizza --offscreen --scene NAME` starts it: the memory at frame 500, once the scene has
// settled, and at frame 5,000. A run that grows by 20 MB or more between the two fails.
// scripts/check_offscreen_memory.sh builds and runs this.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "app/GameLaunch.h"
#include "app/RegisterAll.h"
#include "platform/scene/Runtime.h"
#include "platform/app/SdlBackend.h"

namespace {

constexpr int SettledFrame = 500;
constexpr int LastFrame = 5000;
constexpr double AllowedGrowthMb = 20;

double ResidentMb() {
    std::ifstream statm("/proc/self/statm");
    std::uint64_t size = 0, resident = 0;
    statm >> size >> resident;
    return static_cast<double>(resident) * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0);
}

void BM_OffscreenRunMemory(benchmark::State& state) {
    const char* scene = std::getenv("PIZZA_MEMORY_SCENE");
    std::filesystem::path data = std::filesystem::temp_directory_path() / "pizza-memory-bench";
    std::filesystem::remove_all(data);

    PizzaApp::AppOptions options;
    options.mode = PizzaApp::DisplayMode::Offscreen;
    options.scene = scene ? scene : "Menu";
    options.dataDir = data.string();
    PizzaApp::RegisterAllComponents(Platform::ComponentRegistry::Global());

    for (auto _ : state) {
        PizzaApp::GameLaunch game;
        std::ostringstream err;
        if (game.Open(options, err) != 0) {
            state.SkipWithError(err.str().c_str());
            break;
        }
        double settled = 0;
        for (int frame = 1; frame <= LastFrame; ++frame) {
            game.Backend()->PollEvents();
            game.World().Step(1.f / 60);
            if (frame == SettledFrame) settled = ResidentMb();
        }
        double last = ResidentMb();
        state.counters["rss_at_500_MB"] = settled;
        state.counters["rss_at_5000_MB"] = last;
        state.counters["growth_MB"] = last - settled;
        if (last - settled >= AllowedGrowthMb) {
            std::ostringstream why;
            why << "resident memory grew by 20 MB or more: " << settled << " MB at frame " << SettledFrame
                << ", " << last << " MB at frame " << LastFrame;
            state.SkipWithError(why.str().c_str());
        }
    }
    std::filesystem::remove_all(data);
}
BENCHMARK(BM_OffscreenRunMemory)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace

BENCHMARK_MAIN();
