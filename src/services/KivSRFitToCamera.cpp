/*
 * Scales a sprite to cover a camera's view, after checks that each end the fit with a reported
 * reason. The sprite is measured at scale 1, so a repeated Fit does not build on the scale left by
 * the last one.
 */
#include "services/KivSRFitToCamera.h"

#include <algorithm>

#include "engine/CameraExtensions.h"
#include "engine/SpriteRendererExtensions.h"
#include "platform/scene/Transform.h"
#include "services/KivLayoutChecks.h"

namespace Kiv {

using Zorvel::SpriteRendererExtensions;

void KivSRFitToCamera::Fit() {
    if (!renderCamera) return _report.Skip(*this, "it has no camera to cover");
    if (!_renderer) _renderer = GetComponent<Platform::SpriteRenderer>();
    if (std::string why = LayoutChecks::SpriteMissing(_renderer); !why.empty())
        return _report.Skip(*this, why);
    if (std::string why = LayoutChecks::ScreenMissing(*renderCamera); !why.empty())
        return _report.Skip(*this, why);
    Platform::Vec2 view = Zorvel::CameraExtensions::OrthoSize(*renderCamera);
    if (!(view.x > 0) || !(view.y > 0)) return _report.Skip(*this, "its camera sees nothing");
    Platform::Transform& t = GetTransform();
    // Kept because measuring overwrites the scale, which a failed fit has to put back.
    Platform::Vec3 before = t.LocalScale();
    SpriteRendererExtensions::SetScale(*_renderer, 1);
    Platform::Vec2 size = SpriteRendererExtensions::WorldSize(*_renderer);
    if (!(size.x > 0) || !(size.y > 0)) {
        // A parent scaled to nothing.
        t.SetLocalScale(before);
        return _report.Skip(*this, "it has no size in the world");
    }
    // The larger ratio covers both axes: a 16 by 9 view and a 4 by 3 sprite give max(4, 3) = 4, so
    // the sprite becomes 16 by 12.
    SpriteRendererExtensions::SetScale(*_renderer, std::max(view.x / size.x, view.y / size.y));
}

}  // namespace Kiv
