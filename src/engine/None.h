#pragma once

#include <concepts>
#include <optional>
#include <type_traits>

namespace Zorvel {

// Whether a value is "none": an empty pointer, handle or optional; for a plain value type its default
// value stands for none (as lists of values use it), and a type without either is never none.
template <typename T>
bool IsNone(const T& value) {
    if constexpr (std::is_pointer_v<T> || std::is_null_pointer_v<T>) {
        return value == nullptr;
    } else if constexpr (requires { value.has_value(); }) {
        return !value.has_value();
    } else if constexpr (std::is_constructible_v<bool, const T&>) {
        return !static_cast<bool>(value);
    } else if constexpr (std::default_initializable<T> && std::equality_comparable<T>) {
        return value == T{};
    } else {
        return false;
    }
}

}  // namespace Zorvel
