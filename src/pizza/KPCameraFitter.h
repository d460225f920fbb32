#pragma once

#include "platform/render/Camera.h"
#include "platform/scene/Component.h"
#include "services/KivFitReport.h"

namespace Kiv::Pizza {

// Frames the game's camera for the device, once, when it is created. On a phone the view narrows
// (never widens) so that `_refWidth` world units fit across the screen: phones wider than 16:9 keep the
// whole width of the scene and lose some of its top and bottom. An iOS tablet shows 16 units from top
// to bottom; other tablets keep the scene's framing (a 4:3 tablet loses some of the sides).
class KPCameraFitter : public Platform::Component {
    PLATFORM_COMPONENT(KPCameraFitter, Platform::Component)

    static constexpr float kIosTabletSize = 8;

    static void Fields(Platform::FieldList<KPCameraFitter>& f) {
        f.Add("_refWidth", &KPCameraFitter::_refWidth);
    }

    void OnCreated() override { Fit(); }
    void Fit();

    float RefWidth() const { return _refWidth; }

private:
    Platform::Camera* _camera = nullptr;
    float _refWidth = 32;
    Kiv::KivFitReport _report;
};

}  // namespace Kiv::Pizza
