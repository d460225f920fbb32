#pragma once

#include <memory>
#include <optional>
#include <string>

#include "food/KivFoodGameFryingIngredBase.h"
#include "platform/scene/Transform.h"
#include "tween/InterpolationFloat.h"

namespace Zorvel::TwoDee {
class ZParticleObject;
}

namespace Kiv::Food {

// A poured frying ingredient (oil, batter): let go, it arrives over the pan as its container, which tips
// and pours with a stream while the ingredient fades in, tips back and leaves the screen to the left.
// Finishing it stops its own stream, never another ingredient's.
class KivFoodGameFryingIngredPourable : public KivFoodGameFryingIngredBase {
    PLATFORM_COMPONENT(KivFoodGameFryingIngredPourable, KivFoodGameFryingIngredBase)

    static void Fields(Platform::FieldList<KivFoodGameFryingIngredPourable>& f) {
        f.Add("srPour", &KivFoodGameFryingIngredPourable::srPour);
        f.Add("sprPouring", &KivFoodGameFryingIngredPourable::sprPouring);
        f.Add("rotationPour", &KivFoodGameFryingIngredPourable::rotationPour);
        f.Add("durationPour", &KivFoodGameFryingIngredPourable::durationPour);
        f.Add("particlePour", &KivFoodGameFryingIngredPourable::particlePour);
        f.Add("sfxStartPour", &KivFoodGameFryingIngredPourable::sfxStartPour);
        f.Add("particlePos", &KivFoodGameFryingIngredPourable::particlePos);
    }

    // The tip and the tip back take half a second each; the container leaves in a second, to a point far
    // off the screen's left edge.
    static constexpr float DurationTip = 0.5f;
    static constexpr float DurationLeave = 1;
    static constexpr Platform::Vec2 LeavePoint{-50, 0};

    // The container that pours.
    Platform::SpriteRenderer* srPour = nullptr;
    std::shared_ptr<Platform::Sprite> sprPouring;
    float rotationPour = 0;
    float durationPour = 1;
    std::string particlePour;
    std::string sfxStartPour;
    // Where the stream plays.
    Platform::Transform* particlePos = nullptr;

    void InitGameObject(KivFoodGameController& gc) override;
    void UpdateGameObject(float dt) override;
    void MoveToPan(KivFoodGameFryingPan& pan, std::function<void()> onDone) override;
    void ForceDone() override;

    Zorvel::TwoDee::ZParticleObject* PourParticle() const { return _pourParticle; }

private:
    void Tipped(std::function<void()> onDone);
    void SetAlpha(float a);
    void StopStream();
    void LeaveScreen();

    std::optional<Zorvel::Tween::InterpolationFloat> _twPour;
    Zorvel::TwoDee::ZParticleObject* _pourParticle = nullptr;
};

}  // namespace Kiv::Food
