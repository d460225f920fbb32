#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/RangeData.h"
#include "engine/ZObservable.h"
#include "food/IRollable.h"
#include "food/KivFoodGameObjectBase.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/resources/Sprite.h"
#include "tween/ZSmoothPingPong.h"

namespace Kiv::Food {

// Dough that a rolling pin flattens. While it is rolled it wobbles in scale about its own size, and the
// wobble runs only with the pin's movement; each completed wobble flattens it one look further (with a
// particle and a sound), and the wobble after the flattest look declares it done. With n looks it is
// done after n wobbles. A stopped roll puts the scale back but keeps the wobble for the next roll.
class KivFoodGameDough : public KivFoodGameObjectBase, public IRollable {
    PLATFORM_COMPONENT(KivFoodGameDough, KivFoodGameObjectBase)

    static void Fields(Platform::FieldList<KivFoodGameDough>& f) {
        f.Add("sprites", &KivFoodGameDough::sprites);
        f.Add("pulseCount", &KivFoodGameDough::pulseCount);
        f.Add("pulseDuration", &KivFoodGameDough::pulseDuration);
        f.Add("pulseDeltaScale", &KivFoodGameDough::pulseDeltaScale);
        f.Add("particleNextSprite", &KivFoodGameDough::particleNextSprite);
        f.Add("sfxNextSprite", &KivFoodGameDough::sfxNextSprite);
        f.Add("sfxRollDone", &KivFoodGameDough::sfxRollDone);
        f.Add("sprBaked", &KivFoodGameDough::sprBaked);
    }

    Zorvel::Generic::ZObservable<bool> IsDone{false};
    // The looks from ball to flat, at least one.
    std::vector<std::shared_ptr<Platform::Sprite>> sprites;
    // Legs of one wobble.
    int pulseCount = 2;
    // Seconds of one leg, drawn per wobble.
    Zorvel::RangeData pulseDuration{0.3f};
    // The wobble's amplitude in scale, drawn per wobble.
    Zorvel::RangeData pulseDeltaScale{0.05f};
    std::string particleNextSprite;
    std::string sfxNextSprite;
    std::string sfxRollDone;
    std::shared_ptr<Platform::Sprite> sprBaked;

    void InitGameObject(KivFoodGameController& gc) override;
    void UpdateGameObject(float dt) override { KivFoodGameObjectBase::UpdateGameObject(dt); }

    void OnRollStart() override;
    void OnRolling() override;
    void OnRollStop() override;

    KivFoodGameDough& ForceDone();
    void SetBaked();

    int CurSprite() const { return _curSprite; }
    bool IsWobbling() const { return _pingPong.has_value(); }

private:
    void StartWobble();
    void NextSprite();
    void Show(int index);

    Platform::SpriteRenderer* _renderer = nullptr;
    int _curSprite = 0;
    std::optional<Zorvel::Tween::ZSmoothPingPong> _pingPong;
    // Set when a wobble has ended inside its own update, so it is dropped once that update returns.
    bool _wobbleEnded = false;
    Platform::Vec2 _initScale{1, 1};
};

}  // namespace Kiv::Food
