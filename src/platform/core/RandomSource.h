#pragma once

#include <cstdint>
#include <random>

namespace Platform {

// The runtime's shared random source. Seedable so that tests and the automatic player can repeat a run.
class RandomSource {
public:
    explicit RandomSource(std::uint32_t seed = std::random_device{}()) : engine_(seed) {}
    void Seed(std::uint32_t seed) { engine_.seed(seed); }

    // Uniform in [0, 1].
    float Value() { return std::uniform_real_distribution<float>(0.f, 1.f)(engine_); }
    // Uniform in [min, max] for floats.
    float Range(float min, float max) { return min + (max - min) * Value(); }
    // Uniform in [min, max) for integers; min when the range is empty.
    int Range(int min, int max) {
        if (max <= min) return min;
        return std::uniform_int_distribution<int>(min, max - 1)(engine_);
    }
    std::mt19937& Engine() { return engine_; }

private:
    std::mt19937 engine_;
};

}  // namespace Platform
