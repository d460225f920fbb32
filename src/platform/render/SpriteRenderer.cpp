/*
 * Tracks through ownsMaterial_ whether the material may be changed in place or must be copied
 * first, and derives the world box from the flipped sprite rectangle.
 */
#include "platform/render/SpriteRenderer.h"

#include "platform/render/SpriteBounds.h"
#include "platform/scene/SceneObject.h"

namespace Platform {

void SpriteRenderer::SetSharedMaterial(std::shared_ptr<Material> material) {
    material_ = std::move(material);
    ownsMaterial_ = false;
}

Material& SpriteRenderer::GetMaterial() {
    if (!ownsMaterial_) {
        material_ = material_ ? std::make_shared<Material>(*material_) : std::make_shared<Material>();
        ownsMaterial_ = true;
    }
    return *material_;
}

void SpriteRenderer::SetMaterial(std::shared_ptr<Material> material) {
    material_ = std::move(material);
    // Null is not owned, so the next GetMaterial makes a new material instead of dereferencing
    // null.
    ownsMaterial_ = material_ != nullptr;
}

Rect SpriteRenderer::LocalRect() const {
    if (!sprite) return {};
    Rect r = sprite->LocalRect();
    // Mirrors about the pivot: x from -1 to 3 becomes -3 to 1.
    if (flipX) r.x = -(r.x + r.width);
    if (flipY) r.y = -(r.y + r.height);
    return r;
}

Bounds SpriteRenderer::Bounds() const {
    return WorldBoundsOf(GetTransform(), LocalRect());
}

}  // namespace Platform
