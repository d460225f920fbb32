/*
 * Fills in the base class's pour with a knock, a crack and an opening, again chained by callbacks:
 * OnPourBegin starts _pingPong, whose end calls Crack, which leads to Open, which ends in
 * OnPourDone. The knock is driven by UpdateGameObject, while the later steps use the inherited
 * Move and Lerp. Egg parts that are absent are logged at the start and skipped later, so the chain
 * can still reach OnPourDone.
 */
#include "food/KivFoodGamePourableEgg.h"

#include "audio/ZSfxManager.h"
#include "engine/TransformExt.h"
#include "engine/ZParticlePool.h"
#include "platform/core/Log.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Transform.h"

namespace Kiv::Food {

void KivFoodGamePourableEgg::InitGameObject(KivFoodGameController& gc) {
    KivFoodGamePourableBase::InitGameObject(gc);
    const std::string what = "egg " + Object().Path();
    if (!content) Platform::Log::ErrorOnce(what + ": no whole egg to knock (content)");
    if (!srCrackedTop || !srCrackedBottom)
        Platform::Log::ErrorOnce(what + ": no shell halves (srCrackedTop, srCrackedBottom)");
    if (!crackOpenPos) Platform::Log::ErrorOnce(what + ": no opening point (crackOpenPos)");
    // The halves stay hidden until Crack swaps them for the whole egg.
    SetShells(false);
}

void KivFoodGamePourableEgg::UpdateGameObject(float dt) {
    KivFoodGamePourableBase::UpdateGameObject(dt);
    // Without this call the knock would stand still and Crack would not follow it.
    if (_pingPong) _pingPong->Update(dt);
}

void KivFoodGamePourableEgg::SetShells(bool active) {
    if (srCrackedTop) srCrackedTop->Object().SetActive(active);
    if (srCrackedBottom) srCrackedBottom->Object().SetActive(active);
}

void KivFoodGamePourableEgg::OnPourBegin() {
    // Without its whole egg the knock has nothing to move; it cracks at once.
    if (!content) {
        Crack();
        return;
    }
    const Platform::Vec2 from = GetTransform().Position().XY();
    const Platform::Vec2 to = from - Platform::Vec2(0, KnockDepth);
    // Four legs of 0.2 s make two knocks in 0.8 s; from a height of 3 the egg dips to 2.5 and
    // comes back each time.
    _pingPong.emplace(0.f, 1.f, KnockLeg, KnockLegs);
    _pingPong->Current += [this, from, to](float t) {
        Zorvel::TransformExt::SetPos(content->GetTransform(), from + (to - from) * t);
    };
    _pingPong->OnDone += [this] { Crack(); };
}

void KivFoodGamePourableEgg::Crack() {
    if (content) content->enabled = false;
    SetShells(true);
    if (_sfx) _sfx->PlaySound(sfxCracking);
    if (!crackOpenPos) {
        Open();
        return;
    }
    Move(*crackOpenPos, MoveData(pourMoveDuration, [this] { Open(); }));
}

// The halves part about the opening point (the egg's own place when it has none), so they open over
// the bowl wherever the egg stands.
void KivFoodGamePourableEgg::Open() {
    const float centreX = (crackOpenPos ? crackOpenPos->Position() : GetTransform().Position()).x;
    Lerp(
        0, 1, Zorvel::Tween::Timing(OpenDuration),
        [this, centreX](float t) {
            if (srCrackedTop) {
                // With centreX 1, offset 2 and rotation 30, at t = 0.5 the upper half is at x 0
                // turned by -15 and the lower at x 2 turned by 15; at t = 1 they are at -1 and 3,
                // turned by -30 and 30.
                Zorvel::TransformExt::SetX(srCrackedTop->GetTransform(), centreX - crackOpenOffsetX * t);
                Zorvel::TransformExt::SetRotation(srCrackedTop->GetTransform(), -crackOpenRotation * t);
            }
            if (srCrackedBottom) {
                Zorvel::TransformExt::SetX(srCrackedBottom->GetTransform(), centreX + crackOpenOffsetX * t);
                Zorvel::TransformExt::SetRotation(srCrackedBottom->GetTransform(), crackOpenRotation * t);
            }
        },
        [this] {
            if (_particlePool) _particlePool->Activate(particleCracked, GetTransform().Position());
            OnPourDone(false);
        });
}

void KivFoodGamePourableEgg::ForceDone() {
    _pingPong.reset();
    KivFoodGamePourableBase::ForceDone();
}

}  // namespace Kiv::Food
