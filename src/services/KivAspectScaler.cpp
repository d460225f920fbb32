/*
 * Scales a UI element by its laid-out width over its reference width, after ruling out inputs that
 * would give a useless scale.
 */
#include "services/KivAspectScaler.h"

#include <cmath>

#include "engine/TransformExt.h"
#include "platform/scene/RectTransform.h"

namespace Kiv {

void KivAspectScaler::Fit() {
    auto* rect = dynamic_cast<Platform::RectTransform*>(&GetTransform());
    if (!rect) return _report.Skip(*this, "it is not a UI element");
    // The negated comparison also catches NaN.
    if (!(referenceWidth > 0) || !std::isfinite(referenceWidth))
        return _report.Skip(*this, "its reference width is not above 0");
    float width = rect->Size().x;
    if (!(width > 0)) return _report.Skip(*this, "it is laid out with no width");
    // A width of 1420 over 1136 gives 1.25.
    Zorvel::TransformExt::Scale(*rect, width / referenceWidth);
}

}  // namespace Kiv
