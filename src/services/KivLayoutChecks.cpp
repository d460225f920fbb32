/*
 * Turns each reason why a measurement would fail into a phrase for a report, with an empty string
 * as the go-ahead.
 */
#include "services/KivLayoutChecks.h"

#include "platform/render/Camera.h"
#include "platform/render/SpriteRenderer.h"

namespace Kiv::LayoutChecks {

std::string SpriteMissing(const Platform::SpriteRenderer* renderer) {
    if (!renderer) return "it has no sprite renderer";
    if (!renderer->sprite) return "its sprite renderer has no sprite";
    Platform::Vec2 size = renderer->sprite->Size();
    // Written as a negated `>` so that a NaN size is refused too; `size.x <= 0` would let it
    // through.
    if (!(size.x > 0) || !(size.y > 0)) return "its sprite has no size";
    return {};
}

std::string ScreenMissing(const Platform::Camera& camera) {
    Platform::Vec2 screen = camera.ScreenSize();
    if (screen.x > 0 && screen.y > 0) return {};
    return "the screen is " + std::to_string(static_cast<int>(screen.x)) + " x " +
           std::to_string(static_cast<int>(screen.y)) + " pixels";
}

}  // namespace Kiv::LayoutChecks
