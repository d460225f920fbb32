/*
 * Turns performance counter readings into a frame time between 0 and maxDelta_. A positive
 * fixedDelta_ is returned as it is, without reading the counter or clamping.
 */
#include "platform/app/FrameClock.h"

#include <SDL.h>

#include <algorithm>

namespace Platform {

float FrameClock::Clamp(double seconds) const {
    return static_cast<float>(std::clamp(seconds, 0.0, static_cast<double>(maxDelta_)));
}

float FrameClock::Next() {
    if (fixedDelta_ > 0) return fixedDelta_;
    std::uint64_t now = SDL_GetPerformanceCounter();
    double seconds =
        last_ == 0 ? 1.0 / 60
                   : static_cast<double>(now - last_) / static_cast<double>(SDL_GetPerformanceFrequency());
    last_ = now;
    return Clamp(seconds);
}

}  // namespace Platform
