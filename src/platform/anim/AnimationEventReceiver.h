#pragma once

#include <string_view>

namespace Platform {

// A component that takes the clip events of the animation controller on its object. It answers the
// function names it knows and ignores the others.
class AnimationEventReceiver {
public:
    virtual ~AnimationEventReceiver() = default;
    virtual void ReceiveAnimationEvent(std::string_view functionName, std::string_view stringParameter) = 0;
};

}  // namespace Platform
