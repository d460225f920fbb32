/*
 * Steps one clip at a time and sends the events it passes to the receivers on the same object.
 * OnCreated builds the clips and starts the first one; Update hands the frame's time to Advance,
 * which splits it into spans, and FireBetween picks the events in each span. A receiver may call
 * Play or Stop in the middle of this, so current_ is checked again before the next event or cycle.
 */
#include "platform/anim/Animator.h"

#include <cmath>

#include "platform/anim/AnimationEventReceiver.h"
#include "platform/scene/SceneObject.h"

namespace Platform {

void Animator::OnCreated() {
    BuildClips();
    if (!current_ && !clips_.empty()) Play(clips_.front()->Name());
}

void Animator::BuildClips() {
    if (built_) return;
    // Set for good on the first call, so states added afterwards get no clip.
    built_ = true;
    for (const auto& state : states)
        clips_.push_back(std::make_shared<AnimationClip>(state.name, state.length, state.loop));
}

const std::vector<std::shared_ptr<AnimationClip>>& Animator::Clips() {
    BuildClips();
    return clips_;
}

bool Animator::Play(std::string_view stateName) {
    for (const auto& clip : Clips()) {
        if (clip->Name() == stateName) {
            current_ = clip;
            time_ = 0;
            fresh_ = true;
            ended_ = false;
            return true;
        }
    }
    return false;
}

const std::string& Animator::CurrentStateName() const {
    static const std::string none;
    return current_ ? current_->Name() : none;
}

bool Animator::IsPlaying() const {
    return current_ && !ended_;
}

void Animator::Update(float dt) {
    Advance(dt);
}

void Animator::Advance(float dt) {
    if (!current_ || ended_) return;
    // The clip is held for this frame: an event may start another state or stop this one.
    std::shared_ptr<AnimationClip> clip = current_;
    const float length = clip->Length();
    const float from = time_;
    const bool includeFrom = fresh_;
    // This flag, and time_ and ended_ below, are written before the events fire: a receiver that
    // calls Play resets all three for the new state, and a later write here would undo that.
    fresh_ = false;
    const float to = from + dt * speed;
    if (length <= 0) {
        // A clip of no length plays its events once and is over.
        ended_ = true;
        if (includeFrom) FireBetween(0, 0, true);
        return;
    }
    if (to < length) {
        time_ = to;
        FireBetween(from, to, includeFrom);
        return;
    }
    if (!clip->IsLooping()) {
        time_ = length;
        ended_ = true;
        FireBetween(from, length, includeFrom);
        return;
    }
    // A looping clip: the rest of this cycle, any whole cycles, then the start of the next one.
    time_ = std::fmod(to - length, length);
    // With length 1, from 0.8 and to 3.3, this fires the events after 0.8 up to 1, then two whole
    // cycles, then 0 to 0.3, where time_ already stands.
    FireBetween(from, length, includeFrom);
    for (float rest = to - length; current_ == clip; rest -= length) {
        if (rest < length) {
            FireBetween(0, rest, true);
            return;
        }
        FireBetween(0, length, true);
    }
}

void Animator::FireBetween(float from, float to, bool includeFrom) {
    std::shared_ptr<AnimationClip> clip = current_;
    for (std::size_t i = 0; i < clip->Events().size() && current_ == clip; ++i) {
        // Copied, since a receiver could add an event to this clip and so move the vector's
        // storage.
        const AnimationEvent event = clip->Events()[i];
        // The start is normally left out because the previous span ended on it and has already
        // fired its events.
        bool after = includeFrom ? event.time >= from : event.time > from;
        if (after && event.time <= to) Fire(event);
    }
}

void Animator::Fire(const AnimationEvent& event) {
    for (auto* receiver : Object().GetComponents<AnimationEventReceiver>()) {
        receiver->ReceiveAnimationEvent(event.functionName, event.stringParameter);
    }
}

}  // namespace Platform
