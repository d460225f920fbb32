// Simulating particles: one frame of 2,000 live particles of one effect (gravity, damping, size and colour
// curves), against a bare loop that only moves 2,000 points, and handing them to the renderer.
#include <benchmark/benchmark.h>

#include <vector>

#include "platform/particles/ParticleEffect.h"
#include "platform/scene/Runtime.h"

namespace {

constexpr int ParticleCount = 2000;
constexpr float FrameTime = 1.f / 60;

Platform::RuntimeOptions Headless() {
    Platform::RuntimeOptions options;
    options.seed = 7;
    options.dataFolder = "/tmp/pizza-bench-data";
    return options;
}

// An effect with every per-particle feature switched on, holding 2,000 particles that outlive the run.
Platform::ParticleEffect& MakeEffect(Platform::Runtime& runtime) {
    auto& effect = runtime.CreateObject("Confetti").AddComponent<Platform::ParticleEffect>();
    effect.emissionRate = 0;
    effect.maxParticles = ParticleCount;
    effect.startLifetime = 1e6f;
    effect.startSpeed = {1, 3};
    effect.startSize = {0.2f, 0.4f};
    effect.angularVelocity = {-90, 90};
    effect.spread = 360;
    effect.shapeRadius = 1;
    effect.gravity = {0, -2};
    effect.damping = 0.1f;
    effect.sizeOverLifetime = {{0, 0.5f}, {0.2f, 1}, {1, 0}};
    effect.colorOverLifetime = {{0, {1, 1, 1, 1}}, {0.8f, {1, 1, 1, 1}}, {1, {1, 1, 1, 0}}};
    effect.Emit(ParticleCount);
    return effect;
}

void BM_Simulate2000Particles(benchmark::State& state) {
    Platform::Runtime runtime(Headless());
    Platform::ParticleEffect& effect = MakeEffect(runtime);
    for (auto _ : state) {
        effect.Simulate(FrameTime);
        benchmark::DoNotOptimize(effect.Particles().data());
    }
    if (effect.ParticleCount() != ParticleCount) state.SkipWithError("particles died during the run");
    state.SetItemsProcessed(state.iterations() * ParticleCount);
}
BENCHMARK(BM_Simulate2000Particles)->Unit(benchmark::kMicrosecond);

// The floor: 2,000 points moved by their velocities and nothing else.
void BM_Baseline2000Points(benchmark::State& state) {
    struct Point {
        Platform::Vec2 position, velocity;
    };
    std::vector<Point> points(ParticleCount, Point{{0, 0}, {1, 2}});
    for (auto _ : state) {
        for (Point& p : points) p.position += p.velocity * FrameTime;
        benchmark::DoNotOptimize(points.data());
    }
    state.SetItemsProcessed(state.iterations() * ParticleCount);
}
BENCHMARK(BM_Baseline2000Points)->Unit(benchmark::kMicrosecond);

void BM_Collect2000ParticlesForTheRenderer(benchmark::State& state) {
    Platform::Runtime runtime(Headless());
    Platform::ParticleEffect& effect = MakeEffect(runtime);
    std::vector<Platform::ParticleQuad> quads;
    for (auto _ : state) {
        quads.clear();
        effect.CollectParticles(quads);
        benchmark::DoNotOptimize(quads.data());
    }
    state.SetItemsProcessed(state.iterations() * ParticleCount);
}
BENCHMARK(BM_Collect2000ParticlesForTheRenderer)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
