/*
 * Builds and logs the single error line that a fitting component gives when it cannot fit.
 */
#include "services/KivFitReport.h"

#include <string>

#include "platform/core/Log.h"
#include "platform/scene/Component.h"
#include "platform/scene/SceneObject.h"

namespace Kiv {

void KivFitReport::Skip(const Platform::Component& fit, std::string_view why) {
    // Later calls end here, even with a different reason.
    if (_said) return;
    _said = true;
    std::string message = "\"";
    message.append(fit.Object().Path()).append("\" (").append(fit.TypeName());
    message.append(") is left unfitted: ").append(why);
    Platform::Log::Error(message);
}

}  // namespace Kiv
