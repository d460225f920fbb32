// The idle menu drawn for real offscreen at 1280x720 (Mesa's software renderer without a GPU), once the
// menu has landed: every frame drawn whole (kept:0, as before) against frames that draw only what changed
// since the last one (kept:1, as a window whose picture stays after a swap). A frame is timed from the
// start of its update until its drawing has finished (glFinish). Counters: the share of frames that drew
// anything, the share of the screen's pixels drawn a frame, and, for kept frames, how many of the frames
// checked differed from the same frame drawn whole (every 4th frame is checked, outside the timing; it
// must be none: the run fails otherwise). PIZZA_BENCH_FRAMES=1 lists the areas each frame drew;
// PIZZA_BENCH_SCENE=Game (or any scene) watches another scene than the menu, PIZZA_BENCH_SETTLE=20
// after another wait than 8 s. A check is left out when a picture drawn in the background arrived
// between the two frames compared (they are not the same frame then).
#include <GLES2/gl2.h>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <sstream>
#include <string>

#include "app/GameLaunch.h"
#include "app/RegisterAll.h"
#include "platform/app/SdlBackend.h"
#include "platform/core/Log.h"
#include "platform/resources/Texture.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/Runtime.h"
#include "support/TempDataFolder.h"

namespace {

constexpr float FrameTime = 1.f / 60;
constexpr int CheckEvery = 4;

bool SamePictures(const Platform::Texture& a, const Platform::Texture& b) {
    return a.Width() == b.Width() && a.Height() == b.Height() && a.Pixels() == b.Pixels();
}

void BM_IdleMenu(benchmark::State& state) {
    const bool kept = state.range(0) != 0;
    PizzaApp::RegisterAllComponents(Platform::ComponentRegistry::Global());
    BenchSupport::TempDataFolder data{"pizza-kept-"};
    PizzaApp::AppOptions options;
    options.mode = PizzaApp::DisplayMode::Offscreen;
    options.dataDir = data.Path().string();
    const char* scene = std::getenv("PIZZA_BENCH_SCENE");
    options.scene = scene && *scene ? scene : "Menu";
    std::ostringstream err;
    Platform::Log::SetQuiet(true);
    PizzaApp::GameLaunch launch;
    if (launch.Open(options, err) != 0) return state.SkipWithError(err.str().c_str());
    Platform::Runtime& world = launch.World();
    Platform::SdlBackend& backend = *launch.Backend();
    Platform::Renderer& renderer = backend.GetRenderer();
    // As in a window: frames never wait for pictures.
    renderer.SetPatientPictures(true);
    renderer.SetRetainedFrames(kept);
    const int w = backend.DrawableWidth(), h = backend.DrawableHeight();
    // The fly-ins land within seven seconds; PIZZA_BENCH_SETTLE gives another wait in seconds.
    const char* settle = std::getenv("PIZZA_BENCH_SETTLE");
    const int settleFrames = (settle && *settle ? std::atoi(settle) : 8) * 60;
    for (int i = 0; i < settleFrames; ++i) world.Step(FrameTime);
    glFinish();

    const bool list = std::getenv("PIZZA_BENCH_FRAMES") != nullptr;
    long long frames = 0, presented = 0, checked = 0, stale = 0;
    double drawnShare = 0;
    for (auto _ : state) {
        auto start = std::chrono::steady_clock::now();
        world.Step(FrameTime);
        glFinish();
        state.SetIterationTime(
            std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
        ++frames;
        presented += backend.Presented() ? 1 : 0;
        const Platform::RenderStats& stats = renderer.LastFrame();
        drawnShare += static_cast<double>(stats.drawnPixels) / (static_cast<double>(w) * h);
        if (list) {
            std::fprintf(stderr, "frame %lld: %.1f%% of the screen:", frames,
                         100.0 * static_cast<double>(stats.drawnPixels) / (static_cast<double>(w) * h));
            for (const Platform::PixelRect& r : stats.areas)
                std::fprintf(stderr, " %dx%d at (%d, %d)", r.width, r.height, r.x, r.y);
            std::fprintf(stderr, "\n");
        }
        if (kept && frames % CheckEvery == 0) {
            auto drawn = Platform::Renderer::ReadPixels(w, h);
            const std::uint64_t uploads = renderer.Textures().Uploads();
            renderer.Invalidate();
            renderer.Render(world, w, h);
            auto whole = Platform::Renderer::ReadPixels(w, h);
            // A picture finished in the background meanwhile is in the second frame only: not the same
            // frame, so no check.
            if (renderer.Textures().Uploads() != uploads) continue;
            ++checked;
            if (!SamePictures(*drawn, *whole)) {
                ++stale;
                if (list) {
                    int x0 = w, y0 = h, x1 = -1, y1 = -1, n = 0;
                    for (int y = 0; y < h; ++y)
                        for (int x = 0; x < w; ++x)
                            if (!(drawn->GetPixel(x, y) == whole->GetPixel(x, y))) {
                                ++n;
                                x0 = std::min(x0, x), x1 = std::max(x1, x), y0 = std::min(y0, y),
                                y1 = std::max(y1, y);
                            }
                    std::fprintf(stderr, "frame %lld STALE: %d pixels in (%d..%d, %d..%d) from the top\n",
                                 frames, n, x0, x1, y0, y1);
                }
            }
        }
    }
    state.counters["presented_share"] = static_cast<double>(presented) / static_cast<double>(frames);
    state.counters["drawn_share"] = drawnShare / static_cast<double>(frames);
    state.counters["checked"] = static_cast<double>(checked);
    state.counters["stale"] = static_cast<double>(stale);
    if (stale > 0)
        state.SkipWithError("a frame drawn over the last one differed from the same frame drawn whole");
}
BENCHMARK(BM_IdleMenu)
    ->ArgName("kept")
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Iterations(600);

}  // namespace

BENCHMARK_MAIN();
