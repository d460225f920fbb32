/*
 * Takes the mask's local rectangle, empty without a sprite, into world space.
 */
#include "platform/render/SpriteMask.h"

#include "platform/render/SpriteBounds.h"

namespace Platform {

Bounds SpriteMask::Bounds() const {
    return WorldBoundsOf(GetTransform(), LocalRect());
}

}  // namespace Platform
