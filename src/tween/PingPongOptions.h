#pragma once

#include <algorithm>

namespace Zorvel::Tween {

// A value swinging between From and To, Duration seconds per leg, Count legs (-1: for ever).
struct PingPongOptions {
    float From = 0;
    float To = 0;
    float Duration = 0;
    float Delay = 0;  // wait before the first leg
    int Count = -1;

    float GetCurrent(float t) const { return From + (To - From) * std::clamp(t, 0.f, 1.f); }
};

}  // namespace Zorvel::Tween
