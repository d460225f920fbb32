#pragma once

#include <memory>
#include <string>

#include "engine/ObservableTimer.h"
#include "engine/ZObservable.h"
#include "food/KivFoodGameObjectBase.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/resources/Sprite.h"

namespace Zorvel::TwoDee {
class ZParticleObject;
}

namespace Kiv::Food {

// A stove that the game switches on and off: the knob changes look, the light fades in or out, and
// `durationHeat` seconds after switching on the stove is hot, with a heat particle over the hob that
// follows the stove when it moves. Switching off drops a warm-up under way. While Disabled the knob
// stays as it is.
class KivFoodGameStove : public KivFoodGameObjectBase {
    PLATFORM_COMPONENT(KivFoodGameStove, KivFoodGameObjectBase)

    // The light's fade, in seconds.
    static constexpr float DurationLight = 0.5f;

    static void Fields(Platform::FieldList<KivFoodGameStove>& f) {
        f.Add("srPan", &KivFoodGameStove::srPan);
        f.Add("srSwitch", &KivFoodGameStove::srSwitch);
        f.Add("sprSwitchOn", &KivFoodGameStove::sprSwitchOn);
        f.Add("sprSwitchOff", &KivFoodGameStove::sprSwitchOff);
        f.Add("srLedOn", &KivFoodGameStove::srLedOn);
        f.Add("sfxSwitch", &KivFoodGameStove::sfxSwitch);
        f.Add("particleSwitch", &KivFoodGameStove::particleSwitch);
        f.Add("durationHeat", &KivFoodGameStove::durationHeat);
        f.Add("particleHeat", &KivFoodGameStove::particleHeat);
    }

    bool Disabled = false;
    Zorvel::Generic::ZObservable<bool> IsOn{false};
    // True once warmed up; false again when switched off.
    Zorvel::Generic::ZObservable<bool> IsHeated{false};
    // The hob, where the heat plays.
    Platform::SpriteRenderer* srPan = nullptr;
    // The knob.
    Platform::SpriteRenderer* srSwitch = nullptr;
    std::shared_ptr<Platform::Sprite> sprSwitchOn;
    std::shared_ptr<Platform::Sprite> sprSwitchOff;
    // The light that shows the stove is on (its alpha fades).
    Platform::SpriteRenderer* srLedOn = nullptr;
    std::string sfxSwitch;
    std::string particleSwitch;
    float durationHeat = 1;
    std::string particleHeat;

    KivFoodGameStove& Switch(bool flag);
    KivFoodGameStove& ToggleSwitch() { return Switch(!IsOn.Value()); }
    KivFoodGameStove& SwitchOn() { return Switch(true); }
    KivFoodGameStove& SetDisabled(bool flag);

    void InitGameObject(KivFoodGameController& gc) override;
    void UpdateGameObject(float dt) override;

    bool IsWarmingUp() const { return _timerDelay != nullptr; }
    Zorvel::TwoDee::ZParticleObject* HeatParticle() const { return _particleHeat; }

private:
    void OnHeated();
    void ReleaseHeat();
    void FadeLight(float from, float to);

    // Shared, so that the warm-up's end can drop it from inside its own callback.
    std::shared_ptr<Zorvel::Chrono::ObservableTimer> _timerDelay;
    Zorvel::TwoDee::ZParticleObject* _particleHeat = nullptr;
};

}  // namespace Kiv::Food
