/*
 * Settles a release by comparing its world point with the sprite's bounds, using the renderer
 * cached by InitTappable.
 */
#include "input/ZTappableSpriteRenderer.h"

#include "platform/render/Camera.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/SceneObject.h"

namespace Zorvel::TwoDee {

void ZTappableSpriteRenderer::InitTappable(Platform::Camera* cam) {
    ZTappable::InitTappable(cam);
    _renderer = GetComponent<Platform::SpriteRenderer>();
}

void ZTappableSpriteRenderer::OnTap(const Platform::PointerEventData& ed) {
    // A missing camera or renderer leaves this false, so the release still gets a verdict:
    // outside.
    bool inside = false;
    const Platform::Camera* camera = _camera ? _camera : Platform::Camera::Main();
    if (camera && _renderer) {
        // The point is taken at the renderer's own depth, so only x and y decide.
        Platform::Vec2 p = camera->ScreenToWorldPoint({ed.position, 0}).XY();
        Platform::Bounds box = _renderer->Bounds();
        Platform::Vec3 lo = box.Min(), hi = box.Max();
        // The edges count as inside: for x from 2 to 4, a point at x = 4 passes and one at 4.1
        // fails.
        inside = p.x >= lo.x && p.x <= hi.x && p.y >= lo.y && p.y <= hi.y;
    }
    if (inside) {
        OnEndInside.Raise(ed);
    } else {
        OnEndOutside.Raise(ed);
    }
}

}  // namespace Zorvel::TwoDee
