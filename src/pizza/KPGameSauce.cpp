#include "pizza/KPGameSauce.h"

#include <algorithm>

#include "audio/ZSfxManager.h"
#include "engine/ZParticlePool.h"
#include "food/KivFoodGameController.h"
#include "pizza/KPGameController.h"
#include "platform/core/Log.h"
#include "platform/scene/SceneObject.h"

namespace Kiv::Pizza {

void KPGameSauce::InitGameObject(Food::KivFoodGameController& gc) {
    KivFoodGameStirableBase::InitGameObject(gc);
    if (!pan) Platform::Log::ErrorOnce("sauce " + Object().Path() + ": no pan to stir in");
    _gameController = gc.As<KPGameController>();
    if (_gameController) {
        Tint(_gameController->SelectedSauceColor.Value());
        _gameController->SelectedSauceColor.Subscribe([this](Platform::Color c) { Tint(c); });
    }
    SetAlpha(0);
}

void KPGameSauce::StirStart() {
    KivFoodGameStirableBase::StirStart();
    if (!CanStir() || !HasIngredients()) return;
    if (!Object().IsActiveSelf()) Object().SetActive(true);
    IsStirring.Next(true);
    Stir();
}

void KPGameSauce::ForceDone() {
    KivFoodGameStirableBase::ForceDone();
    Object().SetActive(true);
    Complete();
}

// The sauce shows through as fast as the water fades: one alpha a second. The period is longer than
// one swish of the stirring sound, which goes on as long as the spatula stirs.
void KPGameSauce::OnStir(float dt) {
    SetAlpha(std::clamp(_alpha + dt, 0.f, 1.f));
    if (pan) pan->Stir(1 - _alpha);
    if (_sfx && !sfxStir.empty()) _sfx->PlaySoundIfNotPlaying(sfxStir);
}

void KPGameSauce::OnTimerDone() {
    IsDone.Next(true);
    Complete();
    if (_particlePool) _particlePool->Activate(particleDone, GetTransform().Position());
}

bool KPGameSauce::HasIngredients() const {
    return pan && pan->LandedCount() > 0;
}

// A new colour keeps the sauce as visible as it was.
void KPGameSauce::Tint(Platform::Color color) {
    if (!_renderer) return;
    _renderer->color = {color.r, color.g, color.b, _alpha * color.a};
}

void KPGameSauce::SetAlpha(float alpha) {
    _alpha = alpha;
    Tint(_gameController ? _gameController->SelectedSauceColor.Value() : Platform::Color::White());
}

void KPGameSauce::Complete() {
    SetAlpha(1);
    if (pan) pan->OnStirDone();
}

}  // namespace Kiv::Pizza
