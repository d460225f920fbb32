#pragma once

#include "platform/scene/Component.h"
#include "services/KivFitReport.h"

namespace Kiv {

// Keeps a stretched UI element's contents in proportion: once laid out, the element is scaled by its
// width over the width its art was made for, so it grows on wide screens and shrinks on narrow ones.
class KivAspectScaler : public Platform::Component {
    PLATFORM_COMPONENT(KivAspectScaler, Platform::Component)

    float referenceWidth = 1136;

    static void Fields(Platform::FieldList<KivAspectScaler>& f) {
        f.Add("referenceWidth", &KivAspectScaler::referenceWidth);
    }

    void OnFirstFrame() override { Fit(); }
    // Scales both axes alike; leaves the element as placed (and says so once) when either width is not
    // above zero.
    void Fit();

private:
    KivFitReport _report;
};

}  // namespace Kiv
