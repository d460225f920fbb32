/*
 * Copies the canvas's scale to the root; a missing canvas is passed over without a report.
 */
#include "services/ZScaleFitCanvas.h"

namespace Zorvel::UI {

void ZScaleFitCanvas::ReScale() {
    if (!canvasObject) return;
    if (!rootObject) return _report.Skip(*this, "it has no root object to scale");
    rootObject->SetLocalScale(canvasObject->LocalScale());
}

}  // namespace Zorvel::UI
