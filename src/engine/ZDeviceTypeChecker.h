#pragma once

#include "engine/ZDeviceType.h"

namespace Zorvel {

// Phone or tablet, from the screen's size in pixels and its density: a phone has a diagonal of at most
// 6.5 inches or a screen at least twice as long as it is wide (in whole multiples).
class ZDeviceTypeChecker {
public:
    // The current runtime's screen.
    static ZDeviceType GetDeviceType();
    // A screen that reports no density (0, negative or not a number) cannot be measured and is taken for
    // a phone: the phone framing keeps the content's reference width on screen and only narrows the view
    // when that width would not fit, so it never cuts off content on a larger screen.
    static ZDeviceType GetDeviceType(int width, int height, float dpi);

private:
    static float DeviceDiagonalSizeInInches(int width, int height, float dpi);
};

}  // namespace Zorvel
