#pragma once

#include <optional>

#include "platform/math/Vec.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/Component.h"
#include "tween/InterpolationFloat.h"

namespace Kiv::Food {

class KivFoodGameGratterTarget;

// One grated piece on a target. Pieces are made at run time, so each advances its own fade-in from the
// runtime's per-frame hook instead of the game controller.
class KivFoodGameGratterPiece : public Platform::Component {
    PLATFORM_COMPONENT(KivFoodGameGratterPiece, Platform::Component)

    static void Fields(Platform::FieldList<KivFoodGameGratterPiece>& f) {
        f.Add("sr", &KivFoodGameGratterPiece::sr);
        f.Add("durationShow", &KivFoodGameGratterPiece::durationShow);
    }

    Platform::SpriteRenderer* sr = nullptr;
    float durationShow = 0.3f;

    // Places the piece at pos, transparent, and fades it in.
    void Init(KivFoodGameGratterTarget* target, Platform::Vec2 pos);
    // Shows the piece; it fades in unless forced, which leaves its alpha as it is.
    void Show(bool isForce);
    void Update(float dt) override;

    bool IsFading() const { return _tw.has_value(); }

private:
    std::optional<Zorvel::Tween::InterpolationFloat> _tw;
};

}  // namespace Kiv::Food
