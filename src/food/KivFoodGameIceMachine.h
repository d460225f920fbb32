#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/ZObservable.h"
#include "food/KivFoodGameObjectBase.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/Transform.h"
#include "tween/InterpolationFloat.h"
#include "tween/ZTweenFactory.h"

namespace Zorvel::TwoDee {
class ZParticleObject;
}

namespace Kiv::Food {

// An ice machine with an on/off switch. Switched on by ToggleSwitch it freezes its contents: they spin
// freezeRotateCount + 1 times while the body trembles and the ice fades in over freezeRotateCount spins;
// then it is done. Switching it off stops a freeze under way, which then never reports done. Every
// spin's particle is stopped when the freeze ends or is stopped. The spin counter is never reset, so a
// later freeze makes a single spin.
class KivFoodGameIceMachine : public KivFoodGameObjectBase {
    PLATFORM_COMPONENT(KivFoodGameIceMachine, KivFoodGameObjectBase)

    static void Fields(Platform::FieldList<KivFoodGameIceMachine>& f) {
        f.Add("body", &KivFoodGameIceMachine::body);
        f.Add("parentContent", &KivFoodGameIceMachine::parentContent);
        f.Add("srOn", &KivFoodGameIceMachine::srOn);
        f.Add("srOff", &KivFoodGameIceMachine::srOff);
        f.Add("srSwitch", &KivFoodGameIceMachine::srSwitch);
        f.Add("srIce", &KivFoodGameIceMachine::srIce);
        f.Add("canToggleOff", &KivFoodGameIceMachine::canToggleOff);
        f.Add("sfxSwitchOn", &KivFoodGameIceMachine::sfxSwitchOn);
        f.Add("sfxSwitchOff", &KivFoodGameIceMachine::sfxSwitchOff);
        f.Add("sfxFreezing", &KivFoodGameIceMachine::sfxFreezing);
        f.Add("sfxDone", &KivFoodGameIceMachine::sfxDone);
        f.Add("particleStartFreeze", &KivFoodGameIceMachine::particleStartFreeze);
        f.Add("particleDone", &KivFoodGameIceMachine::particleDone);
        f.Add("freezeRotateCount", &KivFoodGameIceMachine::freezeRotateCount);
        f.Add("freezeRotateDuration", &KivFoodGameIceMachine::freezeRotateDuration);
    }

    Zorvel::Generic::ZObservable<bool> IsOn{false};
    Zorvel::Generic::ZObservable<bool> IsDone{false};

    Platform::Transform* body = nullptr;
    Platform::Transform* parentContent = nullptr;
    Platform::SpriteRenderer* srOn = nullptr;
    Platform::SpriteRenderer* srOff = nullptr;
    Platform::SpriteRenderer* srSwitch = nullptr;
    Platform::SpriteRenderer* srIce = nullptr;
    bool canToggleOff = false;
    std::string sfxSwitchOn;
    std::string sfxSwitchOff;
    std::string sfxFreezing;
    std::string sfxDone;
    std::string particleStartFreeze;
    std::string particleDone;
    int freezeRotateCount = 3;
    float freezeRotateDuration = 1;

    void InitGameObject(KivFoodGameController& gc) override;
    void UpdateGameObject(float dt) override;

    // Slides the body in to world x 0, then pulses the machine once.
    void Show(float duration, float delay = 0, Action onDone = {});
    void Switch(bool flag);
    void ToggleSwitch();
    void Freeze(Action onDone = {});

    bool IsFreezing() const { return _twFreeze.has_value(); }
    int FreezeCounter() const { return _freezeCounter; }
    // The spin particles still playing.
    std::size_t SpinParticles() const;

private:
    void Spin(Action onDone);
    void EndSpin(Action onDone);
    void FinishFreeze(const Action& onDone);
    void StopFreeze();
    void ReleaseSpinParticles();
    void Tremble();

    std::optional<Zorvel::Tween::InterpolationFloat> _twFreeze;
    std::optional<Zorvel::Tween::InterpolationFloat> _twFade;
    std::optional<Zorvel::Tween::ZTweenFactory::FloatSequence> _twPulse;
    int _freezeCounter = 0;
    std::vector<Zorvel::TwoDee::ZParticleObject*> _spinParticles;
    // Counts the freezes started, so the end of a stopped one is recognised and ignored.
    unsigned _freezeId = 0;
};

}  // namespace Kiv::Food
