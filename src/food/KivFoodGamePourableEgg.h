#pragma once

#include <optional>
#include <string>

#include "food/KivFoodGamePourableBase.h"
#include "tween/ZAnimPingPong.h"

namespace Kiv::Food {

// An egg cracked into the bowl: tipped into its pose it knocks twice on the rim, then the whole egg
// gives way to two shell halves, the egg moves to `crackOpenPos` and the halves part sideways and turn,
// the upper to the left and the lower to the right, about the opening point; a particle plays there and
// the egg leaves without turning back. ForceDone also stops the knocking, so a hidden egg never cracks.
class KivFoodGamePourableEgg : public KivFoodGamePourableBase {
    PLATFORM_COMPONENT(KivFoodGamePourableEgg, KivFoodGamePourableBase)

    // Each knock goes this far down and back, in legs of this many seconds; the halves open this fast.
    static constexpr float KnockDepth = 0.5f;
    static constexpr float KnockLeg = 0.2f;
    static constexpr int KnockLegs = 4;
    static constexpr float OpenDuration = 0.3f;

    static void Fields(Platform::FieldList<KivFoodGamePourableEgg>& f) {
        f.Add("srCrackedTop", &KivFoodGamePourableEgg::srCrackedTop);
        f.Add("srCrackedBottom", &KivFoodGamePourableEgg::srCrackedBottom);
        f.Add("crackOpenPos", &KivFoodGamePourableEgg::crackOpenPos);
        f.Add("crackOpenRotation", &KivFoodGamePourableEgg::crackOpenRotation);
        f.Add("crackOpenOffsetX", &KivFoodGamePourableEgg::crackOpenOffsetX);
        f.Add("sfxCracking", &KivFoodGamePourableEgg::sfxCracking);
        f.Add("particleCracked", &KivFoodGamePourableEgg::particleCracked);
    }

    Platform::SpriteRenderer* srCrackedTop = nullptr;
    Platform::SpriteRenderer* srCrackedBottom = nullptr;
    Platform::Transform* crackOpenPos = nullptr;
    float crackOpenRotation = 30;
    float crackOpenOffsetX = 2;
    std::string sfxCracking;
    std::string particleCracked;

    void InitGameObject(KivFoodGameController& gc) override;
    void UpdateGameObject(float dt) override;
    void ForceDone() override;

    bool IsKnocking() const { return _pingPong && !_pingPong->IsDone(); }

protected:
    void OnPourBegin() override;

private:
    void Crack();
    void Open();
    void SetShells(bool active);

    std::optional<Zorvel::Tween::ZAnimPingPong> _pingPong;
};

}  // namespace Kiv::Food
