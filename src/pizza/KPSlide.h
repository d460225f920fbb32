#pragma once

#include <functional>
#include <optional>

#include "platform/math/Vec.h"
#include "tween/InterpolationFloat.h"

namespace Platform {
class Transform;
}

namespace Kiv::Pizza {

// A straight, even glide of an object from where it is to a world point (x and y; z kept), for the
// pieces that slide in from a screen edge and out again. A new glide replaces the one under way, whose
// end is then never called. The owner advances it every frame.
class KPSlide {
public:
    void Start(Platform::Transform& t, Platform::Vec2 to, float duration, std::function<void()> onDone = {});
    // Stops a glide under way and puts the object there at once.
    void Jump(Platform::Transform& t, Platform::Vec2 to);
    // Jump with isForce (onDone is then not called), else Start.
    void Go(Platform::Transform& t, Platform::Vec2 to, bool isForce, float duration,
            std::function<void()> onDone);
    void Update(float dt);
    bool IsRunning() const { return _tw.has_value(); }

private:
    std::optional<Zorvel::Tween::InterpolationFloat> _tw;
};

}  // namespace Kiv::Pizza
