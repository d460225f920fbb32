/*
 * Measures stirring in timed periods. Stir creates a fresh timer, UpdateGameObject advances it,
 * and its callbacks turn the mixture and call the derived class's OnStir and OnTimerDone. Stir
 * does not set IsStirring: the derived mixture has to, or the timer stands still.
 */
#include "food/KivFoodGameStirableBase.h"

#include "audio/ZSfxManager.h"
#include "platform/core/Log.h"
#include "platform/scene/SceneObject.h"

namespace Kiv::Food {

void KivFoodGameStirableBase::InitGameObject(KivFoodGameController& gc) {
    KivFoodGameObjectBase::InitGameObject(gc);
    _renderer = GetComponent<Platform::SpriteRenderer>();
    if (!_renderer)
        Platform::Log::ErrorOnce("stirable " + Object().Path() + ": no sprite renderer to show the mixture");
    // The mixture is not shown until it is first stirred.
    Object().SetActive(false);
    // Kept so that StirStop can undo the material change made by StirStart.
    if (_renderer) _initMat = _renderer->SharedMaterial();
    IsDone.Subscribe([this](bool isDone) {
        if (isDone && _sfx) _sfx->PlaySound(sfxDone);
    });
}

void KivFoodGameStirableBase::UpdateGameObject(float dt) {
    KivFoodGameObjectBase::UpdateGameObject(dt);
    if (!IsStirring.Value() || !_timer) return;
    // Stored for the Progress callback, which ignores its own argument and needs the frame's
    // seconds.
    _frameTime = dt;
    // Held while it runs: its end may replace or drop it.
    std::shared_ptr<Zorvel::Chrono::ObservableTimer> timer = _timer;
    timer->UpdateTimer(dt);
}

void KivFoodGameStirableBase::StirStart() {
    if (CanStir() && materialStir && _renderer) _renderer->SetSharedMaterial(materialStir);
}

void KivFoodGameStirableBase::StirStop() {
    IsStirring.Next(false);
    _timer.reset();
    if (_renderer) _renderer->SetSharedMaterial(_initMat);
}

void KivFoodGameStirableBase::ForceDone() {
    IsDone.Next(true);
}

void KivFoodGameStirableBase::OnStir(float) {}

void KivFoodGameStirableBase::Stir() {
    if (_sfx) _sfx->PlaySound(sfxStir);
    _timer = std::make_shared<Zorvel::Chrono::ObservableTimer>(durationStir);
    _timer->Progress += [this](float) {
        if (_renderer) {
            Platform::Transform& t = _renderer->GetTransform();
            // At 90 degrees a second, a frame of 0.1 s turns it by 9 degrees.
            t.SetLocalRotation(t.LocalRotation() + _frameTime * deltaRotationStir);
        }
        OnStir(_frameTime);
    };
    _timer->OnDone += [this] {
        // ForceDone during a period leaves the timer running, so its end must not trigger another
        // step.
        if (!IsDone.Value()) OnTimerDone();
    };
}

}  // namespace Kiv::Food
