#pragma once

#include <optional>
#include <string>

#include "engine/ZObservable.h"
#include "food/KivFoodGameDraggable.h"
#include "food/KivFoodGameScoopTarget.h"
#include "food/KivFoodGameScoopable.h"
#include "platform/render/SpriteRenderer.h"
#include "tween/ZAnimPingPong.h"

namespace Kiv::Food {

// A ladle: let go anywhere, an empty ladle flies to the pot, dips and comes up filled; a filled one
// flies to the plate, dips and empties, and the plate shows its next stage. Once the plate is full the
// ladle is done and can no longer be dragged. ForceDone ends it at once: a scoop or pour under way
// goes no further (no dip, no fill, no sound). A ladle whose pot or plate is missing or unusable is said
// once and cannot be dragged.
class KivFoodGameLaddle : public KivFoodGameDraggable {
    PLATFORM_COMPONENT(KivFoodGameLaddle, KivFoodGameDraggable)

    static void Fields(Platform::FieldList<KivFoodGameLaddle>& f) {
        f.Add("srSauce", &KivFoodGameLaddle::srSauce);
        f.Add("scoopable", &KivFoodGameLaddle::scoopable);
        f.Add("scoopTarget", &KivFoodGameLaddle::scoopTarget);
        f.Add("durationScoop", &KivFoodGameLaddle::durationScoop);
        f.Add("particleScoop", &KivFoodGameLaddle::particleScoop);
        f.Add("sfxScoop", &KivFoodGameLaddle::sfxScoop);
        f.Add("sfxPour", &KivFoodGameLaddle::sfxPour);
        f.Add("sfxDone", &KivFoodGameLaddle::sfxDone);
    }

    Zorvel::Generic::ZObservable<bool> IsDone{false};
    Zorvel::Generic::ZObservable<bool> IsFilled{false};
    Zorvel::Generic::ZObservable<int> ScoopCount{0};

    Platform::SpriteRenderer* srSauce = nullptr;
    KivFoodGameScoopable* scoopable = nullptr;
    KivFoodGameScoopTarget* scoopTarget = nullptr;
    float durationScoop = 0.2f;
    std::string particleScoop;
    std::string sfxScoop;
    std::string sfxPour;
    std::string sfxDone;

    void InitGameObject(KivFoodGameController& gc) override;
    void UpdateGameObject(float dt) override;

    void Scoop();
    void Pour();
    void ForceDone();

    bool IsDipping() const { return _pingPong.has_value(); }

private:
    bool CheckParts();
    void PlayAnimScoop();
    void PlayAnimScoopSauce(bool show, Action onDone);
    void Scooped();
    void Poured();
    void PlayParticle();

    std::optional<Zorvel::Tween::ZAnimPingPong> _pingPong;
    bool _partsChecked = false;
};

}  // namespace Kiv::Food
