/*
 * Names two screen classes with fixed integer values, 0 and 1.
 */
#pragma once

namespace Zorvel {

enum class ZDeviceType : int { Tablet = 0, Phone = 1 };

}  // namespace Zorvel
