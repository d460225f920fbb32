#pragma once

#include <random>
#include <vector>

#include "engine/MathExtensions.h"

namespace Zorvel::Generic {

// Draws uniformly random items from the caller's own list, which it does not copy: changes to that
// list show in later draws, and the list must outlive the randomizer.
template <typename T>
class ZRandomizer {
public:
    explicit ZRandomizer(const std::vector<T>& items) : _items(&items) {}

    // Each draw uses a freshly seeded generator (one with a fixed default seed would draw the same
    // item every time). An empty list gives the default value.
    T Next() const {
        if (_items->empty()) return T{};
        auto rng = MathExtensions::GetRandom();
        return (*_items)[std::uniform_int_distribution<std::size_t>(0, _items->size() - 1)(rng)];
    }

private:
    const std::vector<T>* _items;
};

}  // namespace Zorvel::Generic
