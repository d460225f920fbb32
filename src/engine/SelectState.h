#pragma once

#include <utility>

namespace Zorvel {

// A selection: an index (-1 for none) and the selected model.
template <typename T>
class SelectState {
public:
    int Idx = -1;
    T Model{};

    SelectState() = default;
    SelectState(int idx, T model) : Idx(idx), Model(std::move(model)) {}

    bool Selected() const { return Idx >= 0; }

    void Reset() {
        Idx = -1;
        Model = T{};
    }
};

}  // namespace Zorvel
