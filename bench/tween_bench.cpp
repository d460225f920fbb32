// Advancing running interpolations: the per-frame cost of every tween in the game, and a check that a
// running interpolation allocates nothing while it advances.
#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <new>
#include <vector>

#include "tween/InterpolationColor.h"
#include "tween/InterpolationFloat.h"
#include "tween/InterpolationSequence.h"
#include "tween/InterpolationVec2.h"

namespace {

std::atomic<long> g_allocations{0};

}  // namespace

// Every allocation of the program goes through these, so a counter tells whether a region allocated.
// The heap calls sit behind functions the compiler does not inline, so it does not pair malloc with
// operator delete when it checks that allocations and releases match.
[[gnu::noinline]] static void* Acquire(std::size_t size) {
    g_allocations.fetch_add(1, std::memory_order_relaxed);
    return std::malloc(size ? size : 1);
}
[[gnu::noinline]] static void Release(void* p) {
    std::free(p);
}

void* operator new(std::size_t size) {
    if (void* p = Acquire(size)) return p;
    throw std::bad_alloc();
}
void* operator new[](std::size_t size) {
    return operator new(size);
}
void operator delete(void* p) noexcept {
    Release(p);
}
void operator delete[](void* p) noexcept {
    Release(p);
}
void operator delete(void* p, std::size_t) noexcept {
    Release(p);
}
void operator delete[](void* p, std::size_t) noexcept {
    Release(p);
}

namespace {

using namespace Zorvel::Tween;

constexpr int TweenCount = 10000;
constexpr float FrameTime = 1.f / 60.f;

// Long enough that no interpolation finishes (or restarts) during a benchmark run.
const Timing kLong(1e6f, 0.f, Easing::InOutQuad, 0);

// Interpolations as the game holds them: each in its owner's field, each with a listener applying the
// value and a progress listener.
struct Floats {
    std::vector<InterpolationFloat> tweens;
    std::vector<float> applied = std::vector<float>(TweenCount);
    int percentSum = 0;

    Floats() {
        tweens.reserve(TweenCount);
        for (int i = 0; i < TweenCount; ++i) {
            tweens.emplace_back(kLong, 0.f, static_cast<float>(i), true);
            float* target = &applied[static_cast<std::size_t>(i)];
            tweens.back().OnLerp.Add([target](float v) { *target = v; });
            tweens.back().Percent().Subscribe([this](int p) { percentSum += p; });
        }
    }
    void Frame() {
        for (auto& tw : tweens) tw.Run(FrameTime);
    }
};

struct Vec2s {
    std::vector<InterpolationVec2> tweens;
    std::vector<Platform::Vec2> applied = std::vector<Platform::Vec2>(TweenCount);

    Vec2s() {
        tweens.reserve(TweenCount);
        for (int i = 0; i < TweenCount; ++i) {
            tweens.emplace_back(kLong, Platform::Vec2{0, 0}, Platform::Vec2{1, 2}, true);
            auto* target = &applied[static_cast<std::size_t>(i)];
            tweens.back().OnLerp.Add([target](Platform::Vec2 v) { *target = v; });
        }
    }
    void Frame() {
        for (auto& tw : tweens) tw.Run(FrameTime);
    }
};

long AllocationsDuring(auto&& work) {
    long before = g_allocations.load();
    work();
    return g_allocations.load() - before;
}

// Fails the program when advancing running interpolations allocates.
bool CheckNoAllocations() {
    Floats floats;
    Vec2s vec2s;
    InterpolationColor color(kLong, {0, 0, 0, 0}, {1, 1, 1, 1}, true);
    Platform::Color shown;
    color.OnLerp.Add([&](Platform::Color c) { shown = c; });
    InterpolationSequence<InterpolationFloat, float> sequence(InterpolationFloat(kLong, 0, 1),
                                                              InterpolationFloat(kLong, 1, 0));
    float seqValue = 0;
    sequence.OnLerp.Add([&](float v) { seqValue = v; });

    long allocations = AllocationsDuring([&] {
        for (int frame = 0; frame < 10; ++frame) {
            floats.Frame();
            vec2s.Frame();
            color.Run(FrameTime);
            sequence.Update(FrameTime);
        }
    });
    benchmark::DoNotOptimize(shown);
    benchmark::DoNotOptimize(seqValue);
    std::printf("allocations while advancing %d running interpolations for 10 frames: %ld\n",
                2 * TweenCount + 2, allocations);
    return allocations == 0;
}

void BM_Advance10000FloatInterpolations(benchmark::State& state) {
    Floats floats;
    long allocations = 0;
    for (auto _ : state) {
        allocations += AllocationsDuring([&] { floats.Frame(); });
        benchmark::DoNotOptimize(floats.applied.data());
    }
    state.counters["allocations"] = static_cast<double>(allocations);
    state.counters["per_interpolation_ns"] =
        benchmark::Counter(static_cast<double>(state.iterations()) * TweenCount,
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_Advance10000FloatInterpolations)->Unit(benchmark::kMicrosecond);

void BM_Advance10000Vec2Interpolations(benchmark::State& state) {
    Vec2s vec2s;
    for (auto _ : state) {
        vec2s.Frame();
        benchmark::DoNotOptimize(vec2s.applied.data());
    }
}
BENCHMARK(BM_Advance10000Vec2Interpolations)->Unit(benchmark::kMicrosecond);

// Baseline: the same eased blend written as a bare loop over plain numbers, with no callbacks.
void BM_Baseline10000BareBlends(benchmark::State& state) {
    std::vector<float> elapsed(TweenCount, 0.f), out(TweenCount);
    for (auto _ : state) {
        for (int i = 0; i < TweenCount; ++i) {
            auto idx = static_cast<std::size_t>(i);
            elapsed[idx] += FrameTime;
            float k = elapsed[idx] / 1e6f;
            float m = 2.f * k;
            float c = m < 1.f ? 0.5f * m * m : -0.5f * ((m - 1.f) * (m - 3.f) - 1.f);
            out[idx] = static_cast<float>(i) * c;
        }
        benchmark::DoNotOptimize(out.data());
    }
}
BENCHMARK(BM_Baseline10000BareBlends)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
    if (!CheckNoAllocations()) {
        std::fprintf(stderr, "FAILED: advancing a running interpolation allocated memory\n");
        return 1;
    }
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
