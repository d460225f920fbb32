#pragma once

#include <functional>

namespace Zorvel {

// A callback that takes a U and answers a T.
template <typename T, typename U>
using Delegate = std::function<T(U)>;

}  // namespace Zorvel
