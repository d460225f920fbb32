#pragma once

#include <string>
#include <vector>

namespace Platform {

// A call that a clip makes at a point of its time line: the function of that name on the receivers of
// the animated object, with one string argument.
struct AnimationEvent {
    float time = 0;
    std::string functionName;
    std::string stringParameter;
};

// One clip of an animation controller: its name, its length in seconds, whether it loops, and its
// timed events (kept in time order).
class AnimationClip {
public:
    AnimationClip(std::string name, float length, bool loop)
        : name_(std::move(name)), length_(length), loop_(loop) {}

    const std::string& Name() const { return name_; }
    float Length() const { return length_; }
    bool IsLooping() const { return loop_; }

    void AddEvent(AnimationEvent event);
    const std::vector<AnimationEvent>& Events() const { return events_; }

private:
    std::string name_;
    float length_;
    bool loop_;
    std::vector<AnimationEvent> events_;
};

}  // namespace Platform
