#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/Transform.h"
#include "services/KivFitReport.h"

namespace Zorvel::UI {

// Gives `rootObject` the local scale of `canvasObject` once, when it is created: content kept outside a
// canvas (another canvas's root, a group drawn in the world) then grows and shrinks with the screen as
// the canvas does. Place it after the canvas, which takes its scale for the screen as it is created.
class ZScaleFitCanvas : public Platform::Component {
    PLATFORM_COMPONENT(ZScaleFitCanvas, Platform::Component)

    Platform::Transform* canvasObject = nullptr;
    Platform::Transform* rootObject = nullptr;

    static void Fields(Platform::FieldList<ZScaleFitCanvas>& f) {
        f.Add("canvasObject", &ZScaleFitCanvas::canvasObject);
        f.Add("rootObject", &ZScaleFitCanvas::rootObject);
    }

    void OnCreated() override { ReScale(); }
    void ReScale();

private:
    Kiv::KivFitReport _report;
};

}  // namespace Zorvel::UI
