#pragma once

#include <cstdint>

namespace Platform {

// The time between frames, measured, or fixed for runs without a display. A long stall (a window
// dragged, a debugger stop, a slow first frame) counts as at most `maxDelta`, so that nothing jumps.
class FrameClock {
public:
    static constexpr float DefaultMaxDelta = 0.1f;

    explicit FrameClock(float fixedDelta = 0, float maxDelta = DefaultMaxDelta)
        : fixedDelta_(fixedDelta), maxDelta_(maxDelta) {}

    // Seconds since the previous call (the first call answers a nominal 1/60 s).
    float Next();
    // After a wait in which no frame ran (a hidden window): the next call answers the nominal 1/60 s
    // again, so that nothing moves on by the time spent away.
    void Restart() { last_ = 0; }
    // The same rule on a measured interval, for callers that time frames themselves.
    float Clamp(double seconds) const;

private:
    float fixedDelta_;
    float maxDelta_;
    std::uint64_t last_ = 0;
};

}  // namespace Platform
