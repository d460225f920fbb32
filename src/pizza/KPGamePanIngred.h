#pragma once

#include <functional>
#include <memory>
#include <optional>

#include "pizza/KPGamePanIngredBase.h"
#include "tween/InterpolationFloat.h"
#include "tween/ZTweenFactory.h"

namespace Kiv::Pizza {

// The pan ingredient of the game: it flies from the pan's start point into the pan along an arc, aiming
// at the pan wherever it is by then (the stove may still be sliding in). It moves itself, every frame (it
// is not one of the controller's game objects).
class KPGamePanIngred : public KPGamePanIngredBase {
    PLATFORM_COMPONENT(KPGamePanIngred, KPGamePanIngredBase)

    void AnimateToPan(std::function<void()> onDone) override;
    bool IsFlying() const { return _twMove.has_value(); }

    void Update(float dt) override;

private:
    std::optional<Zorvel::Tween::InterpolationFloat> _twMove;
    std::shared_ptr<Zorvel::Tween::ZTweenFactory::BezierMoveOptions> _flight;
};

}  // namespace Kiv::Pizza
