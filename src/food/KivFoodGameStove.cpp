/*
 * Runs the stove as a small state machine: off, warming up, hot. Switch makes the visible change
 * at once and starts a timer; UpdateGameObject drives that timer, whose end calls OnHeated to
 * start the heat particle. IsOn and IsHeated announce the steps to subscribers, and a live
 * _timerDelay is what marks the warm-up.
 */
#include "food/KivFoodGameStove.h"

#include "audio/ZSfxManager.h"
#include "engine/ZParticleObject.h"
#include "engine/ZParticlePool.h"
#include "platform/core/Log.h"
#include "platform/scene/SceneObject.h"

namespace Kiv::Food {

// Blocks only later calls to Switch: a warm-up under way still completes and a hot stove stays
// hot.
KivFoodGameStove& KivFoodGameStove::SetDisabled(bool flag) {
    Disabled = flag;
    return *this;
}

void KivFoodGameStove::InitGameObject(KivFoodGameController& gc) {
    KivFoodGameObjectBase::InitGameObject(gc);
    std::string path = Object().Path();
    if (!srSwitch) Platform::Log::ErrorOnce("stove " + path + ": no knob (srSwitch)");
    if (!srLedOn) Platform::Log::ErrorOnce("stove " + path + ": no light (srLedOn)");
    if (!srPan) Platform::Log::ErrorOnce("stove " + path + ": no hob (srPan) for the heat");
    OnMoving += [this] {
        if (_particleHeat && srPan)
            _particleHeat->SetPosition({srPan->GetTransform().Position().XY(), _particleHeat->Position().z});
    };
}

void KivFoodGameStove::UpdateGameObject(float dt) {
    KivFoodGameObjectBase::UpdateGameObject(dt);
    if (!_timerDelay) return;
    // OnHeated resets _timerDelay while the timer is still inside UpdateTimer; this second
    // reference keeps it alive until the call returns.
    std::shared_ptr<Zorvel::Chrono::ObservableTimer> timer = _timerDelay;
    timer->UpdateTimer(dt);
}

KivFoodGameStove& KivFoodGameStove::Switch(bool flag) {
    // Asking for the state the stove is already in does nothing, so the sound does not repeat and
    // the warm-up does not restart.
    if (Disabled || IsOn.Value() == flag) return *this;
    if (_sfx) _sfx->PlaySound(sfxSwitch);
    if (flag) {
        if (_particlePool && srSwitch)
            _particlePool->Activate(particleSwitch, srSwitch->GetTransform().Position());
        if (srSwitch) srSwitch->sprite = sprSwitchOn;
    } else if (srSwitch) {
        srSwitch->sprite = sprSwitchOff;
    }
    IsOn.Next(flag);
    FadeLight(flag ? 0.f : 1.f, flag ? 1.f : 0.f);
    if (flag) {
        _timerDelay = std::make_shared<Zorvel::Chrono::ObservableTimer>(durationHeat);
        _timerDelay->OnDone += [this] { OnHeated(); };
    } else {
        // A warm-up under way never completes.
        _timerDelay.reset();
        IsHeated.Next(false);
        ReleaseHeat();
    }
    return *this;
}

void KivFoodGameStove::FadeLight(float from, float to) {
    if (!srLedOn) return;
    Lerp(from, to, Zorvel::Tween::Timing(DurationLight), [this](float a) { srLedOn->color.a = a; });
}

void KivFoodGameStove::OnHeated() {
    if (_particlePool && srPan)
        _particleHeat = _particlePool->Activate(particleHeat, srPan->GetTransform().Position());
    // Raised after the particle is stored, so subscribers can already read it through
    // HeatParticle.
    IsHeated.Next(true);
    _timerDelay.reset();
}

void KivFoodGameStove::ReleaseHeat() {
    // A particle that has stopped playing is not released here, but the pointer is dropped either
    // way.
    if (_particleHeat && _particleHeat->IsPlaying()) _particleHeat->Release();
    _particleHeat = nullptr;
}

}  // namespace Kiv::Food
