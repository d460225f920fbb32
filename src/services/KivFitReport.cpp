#include "services/KivFitReport.h"

#include <string>

#include "platform/core/Log.h"
#include "platform/scene/Component.h"
#include "platform/scene/SceneObject.h"

namespace Kiv {

void KivFitReport::Skip(const Platform::Component& fit, std::string_view why) {
    if (_said) return;
    _said = true;
    Platform::Log::Error("\"" + fit.Object().Path() + "\" (" + std::string(fit.TypeName()) +
                         ") is left unfitted: " + std::string(why));
}

}  // namespace Kiv
