#pragma once

#include <memory>

#include "platform/math/Vec.h"
#include "platform/render/Bounds.h"
#include "platform/render/Material.h"
#include "platform/render/SpriteMaskInteraction.h"
#include "platform/resources/Sprite.h"
#include "platform/scene/Component.h"

namespace Platform {

// Draws a sprite at its object's transform, tinted by `color`, mirrored by the flips, in the order
// given by its sorting group, `sortingOrder` and its place in the hierarchy, with its material.
class SpriteRenderer : public Component {
    PLATFORM_COMPONENT(SpriteRenderer, Component)

    static void Fields(FieldList<SpriteRenderer>& f) {
        f.Add("sprite", &SpriteRenderer::sprite);
        f.Add("color", &SpriteRenderer::color);
        f.Add("flipX", &SpriteRenderer::flipX);
        f.Add("flipY", &SpriteRenderer::flipY);
        f.Add("sortingOrder", &SpriteRenderer::sortingOrder);
        f.Add("material", &SpriteRenderer::material_);
        f.Add("maskInteraction", &SpriteRenderer::maskInteraction);
    }

    std::shared_ptr<Sprite> sprite;
    Color color = Color::White();
    bool flipX = false;
    bool flipY = false;
    int sortingOrder = 0;
    SpriteMaskInteraction maskInteraction = SpriteMaskInteraction::None;

    // The material as configured, possibly shared with other renderers; none draws with "Sprite".
    const std::shared_ptr<Material>& SharedMaterial() const { return material_; }
    void SetSharedMaterial(std::shared_ptr<Material> material);
    // This renderer's own material: the first call takes a copy of the shared one (or a new "Sprite"
    // material), so changes made through it touch no other renderer.
    Material& GetMaterial();
    // Draws with `material` as the renderer's own from now on (the caller may keep changing it).
    void SetMaterial(std::shared_ptr<Material> material);

    // The sprite's rectangle in the object's space (pivot at the origin, flips applied).
    Rect LocalRect() const;
    // The world box around the transformed sprite; a point at the renderer's position when it has none.
    Platform::Bounds Bounds() const;

private:
    std::shared_ptr<Material> material_;
    bool ownsMaterial_ = false;
};

}  // namespace Platform
