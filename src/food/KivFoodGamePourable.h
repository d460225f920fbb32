#pragma once

#include <memory>
#include <optional>

#include "food/KivFoodGamePourableBase.h"
#include "platform/resources/Sprite.h"

namespace Kiv::Food {

// The general pourable (a jug, a bag): while it pours its contents change look, the liquid sprite
// shows and the container may jitter. A liquid with a drop (`liquidDropOffsetY` > 0) falls that far and
// fades in a second; one without stays full for `pouringDuration`, then fades out over as long. The
// container leaves after twice `pouringDuration`, turning back upright on its way.
class KivFoodGamePourable : public KivFoodGamePourableBase {
    PLATFORM_COMPONENT(KivFoodGamePourable, KivFoodGamePourableBase)

    // How the dropping liquid falls: in this many seconds, turning this many degrees.
    static constexpr float LiquidDropDuration = 1;
    static constexpr float LiquidDropTurn = 30;

    static void Fields(Platform::FieldList<KivFoodGamePourable>& f) {
        f.Add("liquid", &KivFoodGamePourable::liquid);
        f.Add("sprStartPour", &KivFoodGamePourable::sprStartPour);
        f.Add("sprDonePour", &KivFoodGamePourable::sprDonePour);
        f.Add("liquidDropOffsetY", &KivFoodGamePourable::liquidDropOffsetY);
        f.Add("shakeOffset", &KivFoodGamePourable::shakeOffset);
    }

    Platform::SpriteRenderer* liquid = nullptr;
    std::shared_ptr<Platform::Sprite> sprStartPour;
    std::shared_ptr<Platform::Sprite> sprDonePour;
    float liquidDropOffsetY = 0;
    Platform::Vec2 shakeOffset{};

    void UpdateGameObject(float dt) override;

    bool IsJittering() const { return _shaker.has_value(); }

protected:
    void OnPourBegin() override;

private:
    void Jitter();
    void DropLiquid();

    std::optional<Zorvel::Tween::InterpolationFloat> _twLiquid;
    // The container's jitter (the base's own shake slot rocks, this one moves).
    std::optional<Zorvel::Tween::ZTweenFactory::Vec2Sequence> _shaker;
};

}  // namespace Kiv::Food
