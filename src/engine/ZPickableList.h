#pragma once

#include <random>
#include <utility>
#include <vector>

#include "engine/MathExtensions.h"

namespace Zorvel::Generic {

// A copy of a list whose items are handed out in turn, starting again after the last one.
template <typename T>
class ZPickableList {
public:
    explicit ZPickableList(std::vector<T> items) : _items(std::move(items)) {}

    // The item in turn; an empty list gives the default value.
    T Next() {
        if (_items.empty()) return T{};
        T item = _items[_counter];
        _counter = (_counter + 1) % _items.size();
        return item;
    }

    // A uniformly random item, not moving the turn; the default value for an empty list.
    T Random() const {
        if (_items.empty()) return T{};
        auto rng = MathExtensions::GetRandom();
        return _items[std::uniform_int_distribution<std::size_t>(0, _items.size() - 1)(rng)];
    }

    const std::vector<T>& Items() const { return _items; }

private:
    std::vector<T> _items;
    std::size_t _counter = 0;
};

}  // namespace Zorvel::Generic
