#pragma once

namespace Kiv::Food {

// Something a rolling pin flattens: told when a roll starts, at every drag position of the pin while
// the pin is not done, and when the roll stops.
class IRollable {
public:
    virtual ~IRollable() = default;
    virtual void OnRollStart() = 0;
    virtual void OnRolling() = 0;
    virtual void OnRollStop() = 0;
};

}  // namespace Kiv::Food
