#pragma once

#include "platform/render/Camera.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/Component.h"
#include "services/KivFitReport.h"

namespace Kiv {

// Scales a sprite, keeping its proportions, just large enough to cover everything a camera sees (a
// backdrop): the part that does not fit the screen's shape runs off its edges. Runs once, before its
// first frame.
class KivSRFitToCamera : public Platform::Component {
    PLATFORM_COMPONENT(KivSRFitToCamera, Platform::Component)

    Platform::Camera* renderCamera = nullptr;

    static void Fields(Platform::FieldList<KivSRFitToCamera>& f) {
        f.Add("renderCamera", &KivSRFitToCamera::renderCamera);
    }

    void OnFirstFrame() override { Fit(); }
    // Scale 1, then uniform scale = max(view width / sprite width, view height / sprite height).
    void Fit();

private:
    Platform::SpriteRenderer* _renderer = nullptr;
    KivFitReport _report;
};

}  // namespace Kiv
