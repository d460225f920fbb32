#pragma once

namespace Zorvel {

// An on/off state; Idx() is 1 when on and 0 when off, for picking one of two things.
class ToggleState {
public:
    bool State = false;

    explicit ToggleState(bool state = false) : State(state) {}

    int Idx() const { return State ? 1 : 0; }
    void Toggle() { State = !State; }
};

}  // namespace Zorvel
