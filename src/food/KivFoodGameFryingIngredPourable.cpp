/*
 * Runs a pour as a chain of callbacks. MoveToPan brings the hidden ingredient over the pan and
 * tips the container, Tipped starts the stream and the fade-in, and the tip back ends in ForceDone
 * and then the caller's onDone. The fade and the container's exit share the slot _twPour, which
 * UpdateGameObject advances.
 */
#include "food/KivFoodGameFryingIngredPourable.h"

#include "audio/ZSfxManager.h"
#include "engine/TransformExt.h"
#include "engine/ZParticleObject.h"
#include "engine/ZParticlePool.h"
#include "food/KivFoodGameFryingPan.h"
#include "platform/core/Log.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/SceneObject.h"

namespace Kiv::Food {

void KivFoodGameFryingIngredPourable::InitGameObject(KivFoodGameController& gc) {
    KivFoodGameFryingIngredBase::InitGameObject(gc);
    if (!srPour) Platform::Log::ErrorOnce("poured ingredient " + Object().Path() + ": no container (srPour)");
    if (!particlePos) Platform::Log::ErrorOnce("poured ingredient " + Object().Path() + ": no particlePos");
}

void KivFoodGameFryingIngredPourable::UpdateGameObject(float dt) {
    KivFoodGameFryingIngredBase::UpdateGameObject(dt);
    if (_twPour) _twPour->Run(dt);
}

void KivFoodGameFryingIngredPourable::MoveToPan(KivFoodGameFryingPan& pan, std::function<void()> onDone) {
    IsPouring.Next(true);
    RestoreSortingOrder();
    // The ingredient travels invisible, so only the container is seen arriving; the fade in Tipped
    // brings it back.
    SetAlpha(0);
    if (srPour) srPour->Object().SetActive(true);
    SetDisabled(true);
    Move(pan.GetTransform().Position().XY(), MoveData(MoveData().Duration, [this, onDone] {
             if (_sfx) _sfx->PlaySound(sfxStartPour);
             Lerp(
                 0, rotationPour, Zorvel::Tween::Timing(DurationTip),
                 [this](float r) {
                     if (srPour) srPour->GetTransform().SetLocalRotation(r);
                 },
                 [this, onDone] { Tipped(onDone); });
         }));
}

void KivFoodGameFryingIngredPourable::Tipped(std::function<void()> onDone) {
    if (srPour && sprPouring) srPour->sprite = sprPouring;
    StopStream();
    if (_particlePool && particlePos)
        _pourParticle = _particlePool->Activate(particlePour, particlePos->Position());
    ShowReady();
    _twPour.emplace(0.f, 1.f, durationPour);
    _twPour->OnLerp += [this](float a) { SetAlpha(a); };
    _twPour->OnDone += [this] { _twPour.reset(); };
    // The delay holds the container tipped while the ingredient fades in. With durationPour 1 the
    // tip back starts 1 s after Tipped and ends at 1.5 s.
    Lerp(
        rotationPour, 0, Zorvel::Tween::Timing(DurationTip, durationPour),
        [this](float r) {
            if (srPour) srPour->GetTransform().SetLocalRotation(r);
        },
        [this, onDone] {
            // Must come before onDone: it sets IsInPan, which the pan's callback reads to count
            // this ingredient.
            ForceDone();
            if (onDone) onDone();
        });
}

void KivFoodGameFryingIngredPourable::ForceDone() {
    StopStream();
    // Set before IsPouring drops, so the pan's ForceDone finds at least one of the two flags true
    // and does not send this ingredient again.
    IsInPan.Next(true);
    LeaveScreen();
    IsPouring.Next(false);
}

// Only the stream this ingredient started: the pool's earliest of the id may be another ingredient's.
void KivFoodGameFryingIngredPourable::StopStream() {
    if (_pourParticle && _pourParticle->IsPlaying()) _pourParticle->Release();
    _pourParticle = nullptr;
}

void KivFoodGameFryingIngredPourable::LeaveScreen() {
    if (!srPour) return;
    const Platform::Vec2 from = srPour->GetTransform().Position().XY();
    // Takes over the slot from the fade. From (0, 4) the container is at (-25, 2) when t is 0.5.
    _twPour.emplace(0.f, 1.f, DurationLeave);
    _twPour->OnLerp += [this, from](float t) {
        Zorvel::TransformExt::SetPos(srPour->GetTransform(), Platform::Vec2::Lerp(from, LeavePoint, t));
    };
    _twPour->OnDone += [this] { _twPour.reset(); };
}

void KivFoodGameFryingIngredPourable::SetAlpha(float a) {
    if (_renderer) _renderer->color.a = a;
}

}  // namespace Kiv::Food
