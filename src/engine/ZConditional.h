#pragma once

#include <array>
#include <concepts>
#include <span>
#include <utility>
#include <vector>

#include "engine/CallbackList.h"
#include "engine/ZObservable.h"

namespace Zorvel::Generic {

// Watches a fixed list of observables. Check() applies at most one change per call: the first watched
// value that differs from the given one is updated (its subscribers hear it) and OnChange is raised.
// The observables are owned elsewhere and must outlive the conditional.
template <typename T>
class ZConditional {
public:
    CallbackList<> OnChange;

    explicit ZConditional(std::vector<ZObservable<T>*> values) : _values(std::move(values)) {}

    template <typename... Rest>
        requires(std::same_as<Rest, ZObservable<T>> && ...)
    explicit ZConditional(ZObservable<T>& first, Rest&... rest) : _values{&first, &rest...} {}

    const std::vector<ZObservable<T>*>& Values() const { return _values; }

    void Check(std::span<const T> values) {
        if (values.size() != _values.size()) return;
        for (std::size_t i = 0; i < values.size(); ++i) {
            if (_values[i]->Value() == values[i]) continue;
            _values[i]->Next(values[i]);
            OnChange.Raise();
            return;
        }
    }

    template <typename... V>
        requires(std::convertible_to<V, T> && ...)
    void Check(V&&... values) {
        const std::array<T, sizeof...(V)> given{T(std::forward<V>(values))...};
        Check(std::span<const T>(given));
    }

private:
    std::vector<ZObservable<T>*> _values;
};

}  // namespace Zorvel::Generic
