/*
 * Sorts a screen into phone or tablet by its shape and its diagonal in inches, falling back to
 * phone when it can't be measured.
 */
#include "engine/ZDeviceTypeChecker.h"

#include <algorithm>
#include <cmath>

#include "platform/scene/Runtime.h"

namespace Zorvel {

ZDeviceType ZDeviceTypeChecker::GetDeviceType() {
    const Platform::Runtime* runtime = Platform::Runtime::Current();
    if (!runtime) return ZDeviceType::Phone;
    return GetDeviceType(runtime->ScreenWidth(), runtime->ScreenHeight(), runtime->Dpi());
}

ZDeviceType ZDeviceTypeChecker::GetDeviceType(int width, int height, float dpi) {
    int longSide = std::max(width, height);
    int shortSide = std::min(width, height);
    // Written as !(dpi > 0) so that NaN is caught too; a zero short side would break the division
    // below.
    if (shortSide <= 0 || !(dpi > 0) || !std::isfinite(dpi)) return ZDeviceType::Phone;
    int ratio = longSide / shortSide;
    // Integer division makes 1999 x 1000 a ratio of 1. At 100 dpi, 1000 x 600 measures about 11.7
    // inches and is a tablet, while 400 x 300 measures 5 and is a phone.
    if (ratio >= 2 || DeviceDiagonalSizeInInches(width, height, dpi) <= 6.5f) return ZDeviceType::Phone;
    return ZDeviceType::Tablet;
}

float ZDeviceTypeChecker::DeviceDiagonalSizeInInches(int width, int height, float dpi) {
    float w = static_cast<float>(width) / dpi;
    float h = static_cast<float>(height) / dpi;
    return std::sqrt(w * w + h * h);
}

}  // namespace Zorvel
