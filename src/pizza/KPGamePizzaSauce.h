#pragma once

#include <memory>
#include <vector>

#include "food/IGameObject.h"
#include "platform/math/Vec.h"
#include "platform/render/SpriteMask.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/resources/Sprite.h"
#include "platform/scene/Component.h"

namespace Kiv::Pizza {

class KPGameController;

// The layer the brush paints sauce on: every accepted point gets a soft stamp in the sauce colour, drawn
// only inside a mask shaped like the pizza's sauce area. A point is refused when the layer is full, when
// the stroke has not moved half a unit since its last stamp, when any stamp lies within half a unit, or
// when it is outside the bounds renderer. The template is the very first stamp; every later stamp is a
// clone of it beside it, so stamps once made stay where they were painted.
class KPGamePizzaSauce : public Platform::Component, public Food::IGameObject {
    PLATFORM_COMPONENT(KPGamePizzaSauce, Platform::Component)

    // Stamps lie at least this far apart (world units).
    static constexpr float StampSpacing = 0.5f;

    Platform::SpriteMask* spriteMask = nullptr;
    // Its sprite at PrepareTexture becomes the mask's shape.
    Platform::SpriteRenderer* srMask = nullptr;
    // Its world bounds are where stamps are accepted.
    Platform::SpriteRenderer* srBounds = nullptr;
    // Hidden until it is the first stamp.
    Platform::SpriteRenderer* templateBrush = nullptr;
    int maxBrushCount = 100;

    static void Fields(Platform::FieldList<KPGamePizzaSauce>& f) {
        f.Add("spriteMask", &KPGamePizzaSauce::spriteMask);
        f.Add("srMask", &KPGamePizzaSauce::srMask);
        f.Add("srBounds", &KPGamePizzaSauce::srBounds);
        f.Add("templateBrush", &KPGamePizzaSauce::templateBrush);
        f.Add("maxBrushCount", &KPGamePizzaSauce::maxBrushCount);
    }

    void PreInitGameObject(Food::KivFoodGameController&) override {}
    void InitGameObject(Food::KivFoodGameController& gc) override;
    void UpdateGameObject(float) override {}

    // The mask takes srMask's sprite (the argument is not used).
    void PrepareTexture(const std::shared_ptr<Platform::Sprite>& mainTexture);
    // Whether a stamp was made there.
    bool Paint(Platform::Vec2 worldPos);
    // The stroke is over.
    void PaintEnd() { _hasPainted = false; }

    const std::vector<Platform::Vec2>& Stamped() const { return _stamped; }
    const std::vector<Platform::SpriteRenderer*>& Brushes() const { return _brushes; }

private:
    bool TryStamp(Platform::Vec2 worldPos);
    bool IsRefused(Platform::Vec2 worldPos) const;
    Platform::SpriteRenderer* NextStamp();

    KPGameController* _gc = nullptr;
    Platform::Color _color{0, 0, 0, 0};
    std::vector<Platform::Vec2> _stamped;
    bool _hasPainted = false;
    Platform::Vec2 _lastPaintPos{};
    std::vector<Platform::SpriteRenderer*> _brushes;
};

}  // namespace Kiv::Pizza
