#pragma once

namespace Zorvel::Tween {

// The single-precision pi the curves are defined with.
inline constexpr float Pi = 3.1415927f;

}  // namespace Zorvel::Tween
