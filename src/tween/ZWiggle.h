#pragma once

#include <optional>

#include "tween/ZSmoothPingPong.h"

namespace Platform {
class Transform;
}

namespace Zorvel::Tween {

// A wiggle now and again, to invite a tap: after a rest, a few smooth swings about the screen axis
// between -Angle and Angle degrees, back to straight, then the next rest, until stopped.
class ZWiggle {
public:
    struct Options {
        float Angle = 10;  // degrees either way
        float Leg = 0.2f;  // seconds of one swing
        int Legs = 4;
        // Seconds of rest before each wiggle, picked at random between the two.
        float MinRest = 1.5f;
        float MaxRest = 1.5f;
    };

    void Start(Platform::Transform& target, const Options& options);
    // Stops at once and straightens the target.
    void Stop();
    // The owner calls this every frame.
    void Update(float dt);
    bool IsRunning() const { return _swing.has_value(); }

private:
    void Next();

    Platform::Transform* _target = nullptr;
    Options _options;
    std::optional<ZSmoothPingPong> _swing;
};

}  // namespace Zorvel::Tween
