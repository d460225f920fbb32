#pragma once

#include <optional>
#include <string>

#include "food/KivFoodGameBowlMixBase.h"
#include "tween/InterpolationFloat.h"

namespace Platform {
class SpriteRenderer;
}

namespace Kiv::Food {

// A liquid in a bowl, on its own sprite: hidden at first, it fades in to `targetAlpha` over the mix's
// duration after `delay`. Mixed again while it fades, it fades in afresh.
class KivFoodGameBowlMixLiquid : public KivFoodGameBowlMixBase {
    PLATFORM_COMPONENT(KivFoodGameBowlMixLiquid, KivFoodGameBowlMixBase)

    static void Fields(Platform::FieldList<KivFoodGameBowlMixLiquid>& f) {
        f.Add("id", &KivFoodGameBowlMixLiquid::id);
        f.Add("targetAlpha", &KivFoodGameBowlMixLiquid::targetAlpha);
        f.Add("delay", &KivFoodGameBowlMixLiquid::delay);
    }

    std::string id;
    float targetAlpha = 1;
    float delay = 0;

    std::string Id() const override { return id; }
    void InitMix(KivFoodGameBowl& bowl) override;
    void Mix(float duration) override;
    void UpdateMix(float dt) override;

    bool IsShowing() const { return _twShow.has_value(); }

private:
    Platform::SpriteRenderer* _renderer = nullptr;
    std::optional<Zorvel::Tween::InterpolationFloat> _twShow;
};

}  // namespace Kiv::Food
