#pragma once

#include "platform/math/Vec.h"
#include "platform/render/Camera.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/Component.h"

namespace Platform {
class Graphic;
}

namespace Kiv::Pizza {

// Keeps a UI element (the menu's title text) over a sprite of the world (its banner) as the sprite
// flies, turns and fades: every frame the element goes to the sprite's screen point, takes its
// rotation and scale and, with followAlpha, its alpha. Texts are never drawn into pictures, so a
// picture that carries words carries them this way.
class KPMenuSpriteLabel : public Platform::Component {
    PLATFORM_COMPONENT(KPMenuSpriteLabel, Platform::Component)

    Platform::SpriteRenderer* target = nullptr;
    Platform::Camera* renderCamera = nullptr;
    // Offset from the sprite's centre in its own units, so it turns and scales with the sprite.
    Platform::Vec2 offset{};
    bool followAlpha = true;

    static void Fields(Platform::FieldList<KPMenuSpriteLabel>& f) {
        f.Add("target", &KPMenuSpriteLabel::target);
        f.Add("renderCamera", &KPMenuSpriteLabel::renderCamera);
        f.Add("offset", &KPMenuSpriteLabel::offset);
        f.Add("followAlpha", &KPMenuSpriteLabel::followAlpha);
    }

    void OnFirstFrame() override;
    void Update(float dt) override;
    // Places the element now.
    void Follow();

private:
    Platform::Graphic* _graphic = nullptr;
    Platform::Vec3 _baseScale{1, 1, 1};
    float _baseAlpha = 1;
};

}  // namespace Kiv::Pizza
