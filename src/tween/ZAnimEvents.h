#pragma once

#include <string>
#include <string_view>

#include "engine/CallbackList.h"
#include "platform/anim/AnimationEventReceiver.h"
#include "platform/anim/Animator.h"
#include "platform/scene/Component.h"

namespace Zorvel::Anim {

// Turns the start and the end of every clip of the animation controller on its object into two events
// that carry the clip's name.
class ZAnimEvents : public Platform::Component, public Platform::AnimationEventReceiver {
    PLATFORM_COMPONENT(ZAnimEvents, Platform::Component)

    CallbackList<const std::string&> OnAnimStart;
    CallbackList<const std::string&> OnAnimComplete;

    // Registers, on every clip of the controller, a start event at time 0 and a complete event at the
    // clip's length.
    void OnCreated() override;

    virtual void HandleAnimationStart(const std::string& name) { OnAnimStart.Raise(name); }
    virtual void HandleAnimationComplete(const std::string& name) { OnAnimComplete.Raise(name); }

    void ReceiveAnimationEvent(std::string_view functionName, std::string_view stringParameter) override;

private:
    Platform::Animator* _animator = nullptr;
};

}  // namespace Zorvel::Anim
