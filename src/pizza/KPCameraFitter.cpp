/*
 * Picks the camera's orthographic size from the screen's shape and device type, or reports why it
 * could not.
 */
#include "pizza/KPCameraFitter.h"

#include <cmath>

#include "engine/ZDeviceTypeChecker.h"
#include "platform/scene/Runtime.h"
#include "platform/services/HostPlatform.h"
#include "services/KivLayoutChecks.h"

namespace Kiv::Pizza {

void KPCameraFitter::Fit() {
    if (!_camera) _camera = GetComponent<Platform::Camera>();
    if (!_camera) return _report.Skip(*this, "it is not on a camera");
    if (std::string why = LayoutChecks::ScreenMissing(*_camera); !why.empty())
        return _report.Skip(*this, why);
    Platform::Vec2 screen = _camera->ScreenSize();
    Platform::Runtime* world = WorldOrCurrent();
    float dpi = world ? world->Dpi() : 0.f;
    auto device = Zorvel::ZDeviceTypeChecker::GetDeviceType(static_cast<int>(screen.x),
                                                            static_cast<int>(screen.y), dpi);
    // Tablets leave here, so the reference width matters only for other devices.
    if (device == Zorvel::ZDeviceType::Tablet) {
        if (Platform::RunningOs() == Platform::HostOs::Ios) _camera->orthographicSize = kIosTabletSize;
        return;
    }
    // Written as a negated comparison so that NaN is refused too.
    if (!(_refWidth > 0) || !std::isfinite(_refWidth))
        return _report.Skip(*this, "its reference width is not above 0");
    // The orthographic size is half the view's height: a width of 32 on a 1920 x 1080 screen gives
    // 32 / 1920 * 0.5 * 1080 = 9, and on 2400 x 1080 it gives 7.2.
    float fitted = _refWidth / screen.x * 0.5f * screen.y;
    if (fitted < _camera->orthographicSize) _camera->orthographicSize = fitted;
}

}  // namespace Kiv::Pizza
