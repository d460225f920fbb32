#pragma once

#include "platform/scene/Component.h"
#include "services/KivFitReport.h"

namespace Kiv {

// Scales a UI element, keeping its proportions, as large as fits inside its parent's rectangle less
// `offset` units on each axis (larger or smaller than drawn). Runs once, before its first frame.
class KivFitToParent : public Platform::Component {
    PLATFORM_COMPONENT(KivFitToParent, Platform::Component)

    float offset = 10;

    static void Fields(Platform::FieldList<KivFitToParent>& f) { f.Add("offset", &KivFitToParent::offset); }

    void OnFirstFrame() override { Fit(); }
    // Uniform scale = min((W - offset) / w, (H - offset) / h) for its own size (w, h) and its
    // parent's (W, H).
    void Fit();

private:
    KivFitReport _report;
};

}  // namespace Kiv
