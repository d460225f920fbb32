#pragma once

#include "platform/scene/Component.h"
#include "services/KivFitReport.h"

namespace Kiv {

// Scales a UI element by how wide it is laid out against the width it was drawn for: an element
// stretched across the screen grows and shrinks with the screen's width. Runs once, before its first
// frame.
class KivAspectScaler : public Platform::Component {
    PLATFORM_COMPONENT(KivAspectScaler, Platform::Component)

    float referenceWidth = 1136;

    static void Fields(Platform::FieldList<KivAspectScaler>& f) {
        f.Add("referenceWidth", &KivAspectScaler::referenceWidth);
    }

    void OnFirstFrame() override { Fit(); }
    // Uniform scale = the rectangle's width / referenceWidth.
    void Fit();

private:
    KivFitReport _report;
};

}  // namespace Kiv
