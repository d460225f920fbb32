#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/anim/AnimationClip.h"
#include "platform/scene/Component.h"

namespace Platform {

// A named state of an animation controller and the clip it plays.
struct AnimatorState {
    std::string name;
    float length = 1;  // seconds
    bool loop = false;

    static void Fields(FieldList<AnimatorState>& f) {
        f.Add("name", &AnimatorState::name);
        f.Add("length", &AnimatorState::length);
        f.Add("loop", &AnimatorState::loop);
    }
};

// Plays one named state at a time and calls the clip events that its time passes on the
// AnimationEventReceiver components of its object: an event at time t fires in the frame whose time
// step reaches t (an event at 0 fires in the first frame of the state, one at the clip's length in the
// frame the clip reaches its end). A looping clip fires its events again in every cycle; a clip that
// does not loop stops at its end. The first state plays from the start unless it is empty.
class Animator : public Component {
    PLATFORM_COMPONENT(Animator, Component)

    static void Fields(FieldList<Animator>& f) {
        f.Add("states", &Animator::states);
        f.Add("speed", &Animator::speed);
    }

    std::vector<AnimatorState> states;
    float speed = 1;

    void OnCreated() override;
    void Update(float dt) override;

    // The clips of the states, in state order (made when the component wakes, or on first use).
    const std::vector<std::shared_ptr<AnimationClip>>& Clips();
    // Starts the named state from its beginning; false (and nothing changes) for an unknown name.
    bool Play(std::string_view stateName);
    void Stop() { current_ = nullptr; }

    const std::string& CurrentStateName() const;
    bool IsPlaying() const;
    // Seconds into the current cycle of the current state.
    float StateTime() const { return time_; }

    // Advances the current state by dt seconds and fires the events it passes.
    void Advance(float dt);

private:
    void BuildClips();
    void FireBetween(float from, float to, bool includeFrom);
    void Fire(const AnimationEvent& event);

    std::vector<std::shared_ptr<AnimationClip>> clips_;
    std::shared_ptr<AnimationClip> current_;
    float time_ = 0;
    bool fresh_ = false;  // no frame of the current state has run yet
    bool ended_ = false;
    bool built_ = false;
};

}  // namespace Platform
