/*
 * Freezes the contents as a chain of spins: Freeze starts Spin, and the end of each spin goes to
 * EndSpin, which starts another or calls FinishFreeze. UpdateGameObject advances the three tween
 * slots, and whether a slot is filled is itself state: _twFreeze means a freeze is running,
 * _twFade that the ice has begun to fade in, _twPulse that a tremble is under way. A changed
 * _freezeId makes the end of an older spin count for nothing.
 */
#include "food/KivFoodGameIceMachine.h"

#include <algorithm>

#include "audio/ZSfxManager.h"
#include "engine/TransformExt.h"
#include "engine/ZParticleObject.h"
#include "engine/ZParticlePool.h"
#include "platform/core/Log.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Transform.h"

namespace Kiv::Food {

namespace {

// The body trembles in steps of 0.05 s, 2 degrees to either side; a spin is a whole turn.
constexpr float TrembleStep = 0.05f;
constexpr float TrembleRotation = 2;
constexpr float SpinDegrees = 360;

}  // namespace

void KivFoodGameIceMachine::InitGameObject(KivFoodGameController& gc) {
    KivFoodGameObjectBase::InitGameObject(gc);
    const std::string path = Object().Path();
    if (!body) Platform::Log::ErrorOnce("ice machine " + path + ": no body to slide in and tremble");
    if (!parentContent)
        Platform::Log::ErrorOnce("ice machine " + path + ": no contents to spin (parentContent)");
    if (!srIce) Platform::Log::ErrorOnce("ice machine " + path + ": no ice layer (srIce)");
    if (!srSwitch) Platform::Log::ErrorOnce("ice machine " + path + ": no switch (srSwitch)");
}

void KivFoodGameIceMachine::UpdateGameObject(float dt) {
    KivFoodGameObjectBase::UpdateGameObject(dt);
    // The freeze runs first because its handlers can fill or empty the other two slots, which are
    // tested afterwards in the same frame.
    if (_twFreeze) _twFreeze->Run(dt);
    if (_twFade) _twFade->Run(dt);
    if (_twPulse) _twPulse->Update(dt);
}

void KivFoodGameIceMachine::Show(float duration, float delay, Action onDone) {
    if (!body) return;
    const float fromX = body->Position().x;
    // Only x changes. A body starting at x 12 is at 9 when t is 0.25.
    Lerp(
        0, 1, Zorvel::Tween::Timing(duration, delay),
        [this, fromX](float t) { Zorvel::TransformExt::SetX(*body, fromX + (0 - fromX) * t); },
        [this, onDone] {
            Pulse(1);
            if (onDone) onDone();
        });
}

void KivFoodGameIceMachine::Switch(bool flag) {
    // Asking for the current state does nothing: no sound, and no repeated push into IsOn.
    if (IsOn.Value() == flag) return;
    if (_sfx) _sfx->PlaySound(flag ? sfxSwitchOn : sfxSwitchOff);
    if (srSwitch) srSwitch->flipX = flag;
    if (srOn) srOn->Object().SetActive(flag);
    if (srOff) srOff->Object().SetActive(!flag);
    // A machine switched off freezes no further, and its freeze never reports done.
    if (!flag) StopFreeze();
    // Pushed after the freeze has been stopped and the sprites changed, so subscribers see the
    // finished state.
    IsOn.Next(flag);
}

void KivFoodGameIceMachine::ToggleSwitch() {
    // canToggleOff restrains only this method; Switch(false) turns the machine off regardless.
    if (IsOn.Value() && !canToggleOff) return;
    Switch(!IsOn.Value());
    // IsOn is read again because Switch has just changed it. Switch(true) alone turns the machine
    // on without a freeze.
    if (IsOn.Value()) Freeze([this] { IsDone.Next(true); });
}

void KivFoodGameIceMachine::Freeze(Action onDone) {
    ++_freezeId;
    Spin(std::move(onDone));
}

void KivFoodGameIceMachine::Spin(Action onDone) {
    if (!_twFade && srIce) {
        srIce->Object().SetActive(true);
        // With the defaults of 3 spins of 1 s the fade lasts 3 s, while a first freeze makes 4
        // spins, so the ice is fully visible during the last one.
        _twFade.emplace(0.f, 1.f, freezeRotateDuration * static_cast<float>(freezeRotateCount));
        // The fade ends after freezeRotateCount spins and stays in its slot, so the last spin does not
        // start it again.
        _twFade->OnLerp += [this](float a) { srIce->color.a = a; };
    }
    if (_particlePool && parentContent) {
        if (auto* particle = _particlePool->Activate(particleStartFreeze, parentContent->Position()))
            _spinParticles.push_back(particle);
    }
    _twFreeze.emplace(0.f, 1.f, freezeRotateDuration);
    _twFreeze->OnLerp += [this](float t) {
        // The end value of the last spin comes after the freeze has finished: no more trembling then.
        if (_twFreeze) {
            // A new tremble waits until the previous one has emptied the slot, so the steps follow
            // one another instead of restarting every frame.
            if (!_twPulse) Tremble();
            if (_sfx) _sfx->PlaySoundIfNotPlaying(sfxFreezing);
        }
        // A spin ends at 360 degrees, which looks the same as 0, so the next one continues without
        // a jump.
        if (parentContent) Zorvel::TransformExt::SetRotation(*parentContent, SpinDegrees * t);
    };
    // Copied, so the handler can compare the freeze it belongs to with the current one.
    const unsigned id = _freezeId;
    _twFreeze->OnDone += [this, id, onDone] {
        if (id == _freezeId) EndSpin(onDone);
    };
}

void KivFoodGameIceMachine::Tremble() {
    if (!body) return;
    Zorvel::Tween::ZTweenFactory::ShakeRotateOptions options;
    options.Duration = TrembleStep;
    options.Rotation = TrembleRotation;
    _twPulse.emplace(Zorvel::Tween::ZTweenFactory::ShakeRotate(options));
    _twPulse->OnLerp += [this](float degrees) { Zorvel::TransformExt::SetRotation(*body, degrees); };
    _twPulse->OnDone += [this] { _twPulse.reset(); };
}

void KivFoodGameIceMachine::EndSpin(Action onDone) {
    ++_freezeCounter;
    // With freezeRotateCount 3 the counter reads 1, 2 and 3 after the first spins and each time
    // starts another; at 4 the freeze finishes. Spins of a stopped freeze stay counted: after two
    // of them, the next freeze makes two more.
    if (_freezeCounter <= freezeRotateCount) {
        Spin(std::move(onDone));
        return;
    }
    FinishFreeze(onDone);
}

void KivFoodGameIceMachine::FinishFreeze(const Action& onDone) {
    _twFade.reset();
    _twFreeze.reset();
    _twPulse.reset();
    if (body) Zorvel::TransformExt::SetRotation(*body, 0);
    // Needed when a later freeze makes a single spin, which covers only the first third of a
    // three-spin fade.
    if (srIce) srIce->color.a = 1;
    ReleaseSpinParticles();
    if (_sfx) _sfx->PlaySound(sfxDone);
    if (_particlePool) _particlePool->Activate(particleDone, GetTransform().Position());
    // Called last, when the slots are empty, so IsFreezing is already false for the callback.
    if (onDone) onDone();
}

// Gives up a freeze without sound, final particle or callback. The ice keeps the alpha it had
// reached, and the contents keep their angle.
void KivFoodGameIceMachine::StopFreeze() {
    ++_freezeId;
    _twFade.reset();
    _twFreeze.reset();
    _twPulse.reset();
    if (body) Zorvel::TransformExt::SetRotation(*body, 0);
    ReleaseSpinParticles();
}

void KivFoodGameIceMachine::ReleaseSpinParticles() {
    for (auto* particle : _spinParticles)
        if (particle->IsPlaying()) particle->Release();
    _spinParticles.clear();
}

// Particles that ended by themselves stay in the list until the freeze ends or is stopped, so its
// size alone would count too many.
std::size_t KivFoodGameIceMachine::SpinParticles() const {
    return static_cast<std::size_t>(std::count_if(_spinParticles.begin(), _spinParticles.end(),
                                                  [](const auto* p) { return p->IsPlaying(); }));
}

}  // namespace Kiv::Food
