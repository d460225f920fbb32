#pragma once

#include <memory>
#include <optional>
#include <string>

#include "food/KivFoodGameDraggable.h"
#include "food/KivFoodGameGratterTarget.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/resources/Sprite.h"
#include "tween/ZAnimPingPong.h"

namespace Zorvel::TwoDee {
class ZParticleObject;
}

namespace Kiv::Food {

// A grater that the finger drags over its target. While it is dragged a particle follows it, and with
// every new drag position the block rubs a little further to and fro, the rubbing sound plays and the
// target receives the block's position. Once the target is done the grater can no longer be dragged.
class KivFoodGameGratter : public KivFoodGameDraggable {
    PLATFORM_COMPONENT(KivFoodGameGratter, KivFoodGameDraggable)

    static void Fields(Platform::FieldList<KivFoodGameGratter>& f) {
        f.Add("srObject", &KivFoodGameGratter::srObject);
        f.Add("sprGrated", &KivFoodGameGratter::sprGrated);
        f.Add("durationObjPingPong", &KivFoodGameGratter::durationObjPingPong);
        f.Add("offsetGratingObj", &KivFoodGameGratter::offsetGratingObj);
        f.Add("target", &KivFoodGameGratter::target);
        f.Add("particleGrating", &KivFoodGameGratter::particleGrating);
        f.Add("sfxGrating", &KivFoodGameGratter::sfxGrating);
    }

    // The block being grated, a child of the grater.
    Platform::SpriteRenderer* srObject = nullptr;
    // The block's look once rubbing has begun.
    std::shared_ptr<Platform::Sprite> sprGrated;
    // One stroke of the rubbing, in seconds of moving drag.
    float durationObjPingPong = 0.5f;
    // Half the stroke, in the block's local coordinates.
    Platform::Vec2 offsetGratingObj{};
    KivFoodGameGratterTarget* target = nullptr;
    std::string particleGrating;
    std::string sfxGrating;

    void InitGameObject(KivFoodGameController& gc) override;

    // Hands the block's position to the target and rubs on by dt.
    void Grate(float dt);
    void ForceDone();

private:
    void OnDragStarted();
    void OnDragMoved();
    void ReleaseParticle();
    void OnTargetDone(bool isDone);

    std::optional<Zorvel::Tween::ZAnimPingPong> _pingPong;
    Platform::Vec2 _startObjPos{};
    Zorvel::TwoDee::ZParticleObject* _particleObj = nullptr;
};

}  // namespace Kiv::Food
