/*
 * Drives the dough through two rounds of stirring on the base class's timer. StirStart begins a
 * period, OnTimerDone sends its end to the current round's step method, and that method changes
 * the look and calls Stir again until its sprite list is used up. _curStep counts periods within a
 * round, while _firstStepDone chooses the round. StirStop publishes the results that wait for the
 * release.
 */
#include "pizza/KPGameBowlStirable.h"

#include "audio/ZSfxManager.h"
#include "engine/ZParticlePool.h"
#include "food/KivFoodGameController.h"
#include "pizza/KPGameController.h"
#include "pizza/KPGameMixBowl.h"
#include "platform/scene/SceneObject.h"

namespace Kiv::Pizza {

namespace {

template <typename T>
bool HasIndex(const std::vector<T>& list, int idx) {
    // The negative test comes first and the size is cast to int, so the comparison stays signed.
    return idx >= 0 && idx < static_cast<int>(list.size());
}

}  // namespace

void KPGameBowlStirable::InitGameObject(Food::KivFoodGameController& gc) {
    KivFoodGameStirableBase::InitGameObject(gc);
    _controller = gc.As<KPGameController>();
    if (_controller) {
        // Takes the colour already chosen; the subscription handles later changes. The front edge
        // is recoloured at once, the dough itself at its next sprite change in the second round.
        _doughColor = _controller->SelectedDoughColor.Value();
        _controller->SelectedDoughColor.Subscribe([this](Platform::Color c) {
            _doughColor = c;
            if (srFrontDough) srFrontDough->color = c;
        });
    }
    if (srFrontDough) {
        srFrontDough->color = _doughColor;
        srFrontDough->Object().SetActive(false);
    }
}

void KPGameBowlStirable::StirStart() {
    KivFoodGameStirableBase::StirStart();
    if (!CanStir()) return;
    if (!Object().IsActiveSelf()) {
        Object().SetActive(true);
        // The first look belongs to the moment the dough appears; later starts keep the look
        // already reached.
        if (_renderer && !spriteFirstSteps.empty()) _renderer->sprite = spriteFirstSteps.front();
    }
    IsStirring.Next(true);
    Stir();
}

void KPGameBowlStirable::StirStop() {
    KivFoodGameStirableBase::StirStop();
    // Both results are guarded by their own value, so further releases do not announce them again.
    if (_firstStepDone && !IsFirstStepDone.Value()) IsFirstStepDone.Next(true);
    if (IsSecondStepDone.Value() && !IsDone.Value()) IsDone.Next(true);
}

void KPGameBowlStirable::OnTimerDone() {
    if (!_firstStepDone) {
        FirstStep();
    } else if (!IsSecondStepDone.Value()) {
        SecondStep();
    }
}

void KPGameBowlStirable::OnStir(float dt) {
    if (bowl) bowl->Stir(dt);
    KeepFrontUpright();
}

// After the last step the stirring stops, even if the finger goes on; it is over at the release.
void KPGameBowlStirable::FirstStep() {
    ++_curStep;
    if (_renderer && HasIndex(spriteFirstSteps, _curStep)) _renderer->sprite = spriteFirstSteps[_curStep];
    PlayStepParticle();
    // The count runs one past the last sprite: with three sprites, periods 1 and 2 show indices 1
    // and 2, and period 3 changes no sprite but ends the round.
    if (_curStep < static_cast<int>(spriteFirstSteps.size())) {
        Stir();
        return;
    }
    // The second round counts from 0 again with the same counter.
    _curStep = 0;
    // Only the private flag is set here; observers of IsFirstStepDone hear of it from StirStop.
    _firstStepDone = true;
    if (_sfx) _sfx->PlaySound(sfxDone);
}

void KPGameBowlStirable::SecondStep() {
    if (srFrontDough) srFrontDough->Object().SetActive(true);
    ++_curStep;
    if (_renderer && HasIndex(spriteSecondSteps, _curStep)) {
        _renderer->sprite = spriteSecondSteps[_curStep];
        _renderer->color = _doughColor;
    }
    PlayStepParticle();
    if (_curStep < static_cast<int>(spriteSecondSteps.size())) {
        Stir();
        return;
    }
    // Unlike the first round's result this is published at once, and StirStop reads it to set
    // IsDone.
    IsSecondStepDone.Next(true);
    if (_sfx) _sfx->PlaySound(sfxDone);
}

void KPGameBowlStirable::PlayStepParticle() {
    if (_particlePool) _particlePool->Activate(particleStep, GetTransform().Position());
}

void KPGameBowlStirable::KeepFrontUpright() {
    if (srFrontDough) srFrontDough->GetTransform().SetRotation(0);
}

}  // namespace Kiv::Pizza
