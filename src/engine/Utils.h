#pragma once

#include <functional>
#include <type_traits>

#include "platform/math/Vec.h"

namespace Zorvel::Core {

// A callback that takes a T and answers a U.
template <typename T, typename U>
using NotNullCallback = std::function<U(T)>;

namespace Utils {

// Calls success with t seen as a TOut when it is one; otherwise does nothing.
template <typename TOut, typename TIn, typename F>
void TryCastTo(TIn* t, F&& success) {
    if (auto* out = dynamic_cast<TOut*>(t)) success(out);
}

// ifNotNull(obj) when obj is set, none otherwise.
template <typename T, typename F>
auto CheckNull(T* obj, F&& ifNotNull) -> std::invoke_result_t<F&, T*> {
    if (!obj) return {};
    return ifNotNull(obj);
}

// (reference width / reference height) / (screen width / screen height), the screen in pixels.
float AspectRatioScaler(Platform::Vec2 referenceResolution);

// Work that only the authoring environment does; the running game never calls it.
template <typename F>
void EditorOnly(F&&) {}

}  // namespace Utils
}  // namespace Zorvel::Core
