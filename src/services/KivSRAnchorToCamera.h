#pragma once

#include "platform/math/Vec.h"
#include "platform/render/Camera.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/Component.h"
#include "services/KivFitReport.h"

namespace Kiv {

// Places a sprite from the edges of what a camera sees, so that it keeps its place against the screen's
// edges at every screen shape: at the viewport point `screenAnchor` (0..1 across and up), then moved by
// `sizeAnchor` times its own world size (sizeAnchor (0.5, -0.5) with screenAnchor (0, 1) puts it just
// inside the top-left corner). Runs once, before its first frame.
class KivSRAnchorToCamera : public Platform::Component {
    PLATFORM_COMPONENT(KivSRAnchorToCamera, Platform::Component)

    Platform::Camera* renderCamera = nullptr;
    Platform::Vec2 screenAnchor{};
    Platform::Vec2 sizeAnchor{};

    static void Fields(Platform::FieldList<KivSRAnchorToCamera>& f) {
        f.Add("renderCamera", &KivSRAnchorToCamera::renderCamera);
        f.Add("screenAnchor", &KivSRAnchorToCamera::screenAnchor);
        f.Add("sizeAnchor", &KivSRAnchorToCamera::sizeAnchor);
    }

    void OnFirstFrame() override { Align(); }
    void Align();

private:
    Platform::SpriteRenderer* _renderer = nullptr;
    KivFitReport _report;
};

}  // namespace Kiv
