/*
 * Places a sprite in two moves, once its camera, sprite and screen have proved measurable; a
 * failed check passes its reason to the report and ends Align before either move.
 */
#include "services/KivSRAnchorToCamera.h"

#include "engine/SpriteRendererExtensions.h"
#include "services/KivLayoutChecks.h"

namespace Kiv {

using Zorvel::SpriteRendererExtensions;

void KivSRAnchorToCamera::Align() {
    if (!renderCamera) return _report.Skip(*this, "it has no camera to be placed from");
    if (!_renderer) _renderer = GetComponent<Platform::SpriteRenderer>();
    if (std::string why = LayoutChecks::SpriteMissing(_renderer); !why.empty())
        return _report.Skip(*this, why);
    if (std::string why = LayoutChecks::ScreenMissing(*renderCamera); !why.empty())
        return _report.Skip(*this, why);
    Platform::Vec2 size = SpriteRendererExtensions::WorldSize(*_renderer);
    SpriteRendererExtensions::AnchorToCamera(*_renderer, *renderCamera, screenAnchor);
    // With sizeAnchor (0.5, -0.5), a sprite of 2 by 1 units shifts by (1, -0.5).
    SpriteRendererExtensions::AddPos(*_renderer, Platform::Vec2::Scale(size, sizeAnchor));
}

}  // namespace Kiv
