/*
 * Steps a mixture through its sprites, one for each period the timer completes. StirStart sets the
 * stirring going, OnTimerDone advances the look and stirs on, and ForceDone jumps straight to the
 * last look. All three work on _curStep.
 */
#include "food/KivFoodGameCommonStirable.h"

#include "engine/ZParticlePool.h"
#include "platform/core/Log.h"
#include "platform/scene/SceneObject.h"

namespace Kiv::Food {

void KivFoodGameCommonStirable::InitGameObject(KivFoodGameController& gc) {
    KivFoodGameStirableBase::InitGameObject(gc);
    if (spriteSteps.size() < 2)
        Platform::Log::ErrorOnce("stirable " + Object().Path() + ": needs at least two spriteSteps, has " +
                                 std::to_string(spriteSteps.size()));
}

void KivFoodGameCommonStirable::StirStart() {
    KivFoodGameStirableBase::StirStart();
    if (!CanStir()) return;
    if (!Object().IsActiveSelf()) {
        Object().SetActive(true);
        ShowStep(_curStep);
    }
    IsStirring.Next(true);
    Stir();
}

void KivFoodGameCommonStirable::OnTimerDone() {
    int last = static_cast<int>(spriteSteps.size()) - 1;
    ++_curStep;
    ShowStep(_curStep);
    // With three sprites last is 2: the first period shows sprite 1 and stirs on, the second shows
    // sprite 2 and ends it.
    if (_curStep < last) {
        if (_particlePool) _particlePool->Activate(particleStep, GetTransform().Position());
        Stir();
        return;
    }
    _timer.reset();
    IsDone.Next(true);
}

void KivFoodGameCommonStirable::ForceDone() {
    KivFoodGameStirableBase::ForceDone();
    // Without sprites the size minus one would be -1; the step stays at 0, which ShowStep then
    // ignores.
    _curStep = std::max(0, static_cast<int>(spriteSteps.size()) - 1);
    ShowStep(_curStep);
    Object().SetActive(true);
    if (_renderer) _renderer->color.a = 1;
}

void KivFoodGameCommonStirable::ShowStep(int step) {
    if (_renderer && step >= 0 && step < static_cast<int>(spriteSteps.size()))
        _renderer->sprite = spriteSteps[static_cast<std::size_t>(step)];
}

}  // namespace Kiv::Food
