#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/CallbackList.h"
#include "engine/RangeData.h"
#include "engine/ZObservable.h"
#include "food/IGameObject.h"
#include "platform/events/PointerHandlers.h"
#include "platform/render/SpriteMask.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/Component.h"
#include "platform/scene/Transform.h"
#include "tween/ZTweenFactory.h"

namespace Zorvel::Audio {
class ZSfxManager;
}
namespace Zorvel::TwoDee {
class ZParticlePool;
}

namespace Kiv::Food {

// Food that the child eats by tapping: every tap inside the food's outline takes a bite, with crumbs, a
// crunch and a short jitter, and places a bite-shaped sprite mask at the tap. The food's sprites are
// drawn only outside masks, so each mask cuts a hole. A tap near an earlier bite enlarges that bite
// instead of adding one. Taps count only once IsEnabled is true. The object needs a collider.
class KivFoodGameBiteable : public Platform::Component,
                            public IGameObject,
                            public Platform::IPointerClickHandler {
    PLATFORM_COMPONENT(KivFoodGameBiteable, Platform::Component)

    // A tap nearer than this to a bite enlarges it, by this much scale.
    static constexpr float RecycleDistance = 0.4f;
    static constexpr float RecycleGrowth = 0.2f;
    // Each step of the jitter, in seconds.
    static constexpr float ShakeStep = 0.01f;

    static void Fields(Platform::FieldList<KivFoodGameBiteable>& f) {
        f.Add("template", &KivFoodGameBiteable::template_);
        f.Add("srBounds", &KivFoodGameBiteable::srBounds);
        f.Add("rangeScale", &KivFoodGameBiteable::rangeScale);
        f.Add("rangeRotation", &KivFoodGameBiteable::rangeRotation);
        f.Add("particleBite", &KivFoodGameBiteable::particleBite);
        f.Add("sfxBite", &KivFoodGameBiteable::sfxBite);
        f.Add("shakeTarget", &KivFoodGameBiteable::shakeTarget);
        f.Add("shakeOffset", &KivFoodGameBiteable::shakeOffset);
    }

    // After every bite, with the number of bite masks in use.
    CallbackList<int> OnBite;
    Zorvel::Generic::ZObservable<bool> IsEnabled{false};
    // The first bite, and the template of the others (cloned beside it). "template" in scene files.
    Platform::SpriteMask* template_ = nullptr;
    // The parts of the food that can be bitten.
    std::vector<Platform::SpriteRenderer*> srBounds;
    Zorvel::RangeData rangeScale{1};
    Zorvel::RangeData rangeRotation{0, 360};
    std::string particleBite;
    std::string sfxBite;
    // What jitters when bitten.
    Platform::Transform* shakeTarget = nullptr;
    Platform::Vec2 shakeOffset{0.1f, 0.1f};

    void PreInitGameObject(KivFoodGameController& gc) override;
    void InitGameObject(KivFoodGameController& gc) override;
    void UpdateGameObject(float dt) override;
    void OnPointerClick(const Platform::PointerEventData& eventData) override;

    void Bite(Platform::Vec2 pos);

    const std::vector<Platform::SpriteMask*>& BiteObjects() const { return _biteObjects; }
    bool IsShaking() const { return _shaker.has_value(); }

private:
    bool IsInBounds(Platform::Vec2 p) const;
    void Shake();
    Platform::SpriteMask* ChooseMask(Platform::Vec2 pos);
    void Randomise(Platform::SpriteMask& mask);

    KivFoodGameController* _gc = nullptr;
    Zorvel::Audio::ZSfxManager* _sfx = nullptr;
    Zorvel::TwoDee::ZParticlePool* _particlePool = nullptr;
    std::vector<Platform::SpriteMask*> _biteObjects;
    std::optional<Zorvel::Tween::ZTweenFactory::Vec2Sequence> _shaker;
    // Where the jitter target rests; the jitter goes round it and ends there.
    Platform::Vec2 _shakeRest{};
};

}  // namespace Kiv::Food
