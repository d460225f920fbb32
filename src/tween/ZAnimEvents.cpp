/*
 * Adds start and complete events to the animator's clips, then routes them back by function name
 * to the matching handler.
 */
#include "tween/ZAnimEvents.h"

#include "platform/scene/SceneObject.h"

namespace Zorvel::Anim {

void ZAnimEvents::OnCreated() {
    _animator = GetComponent<Platform::Animator>();
    // Without an animator nothing is registered.
    if (!_animator) return;
    for (const auto& clip : _animator->Clips()) {
        clip->AddEvent({0.f, "HandleAnimationStart", clip->Name()});
        clip->AddEvent({clip->Length(), "HandleAnimationComplete", clip->Name()});
    }
}

void ZAnimEvents::ReceiveAnimationEvent(std::string_view functionName, std::string_view stringParameter) {
    // Both names must match the strings registered in OnCreated; other names are ignored.
    if (functionName == "HandleAnimationStart") {
        HandleAnimationStart(std::string(stringParameter));
    } else if (functionName == "HandleAnimationComplete") {
        HandleAnimationComplete(std::string(stringParameter));
    }
}

}  // namespace Zorvel::Anim
