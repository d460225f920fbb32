#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/CallbackList.h"
#include "engine/ObservableTimer.h"
#include "engine/ZObservable.h"
#include "food/KivFoodGameObjectBase.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/resources/Sprite.h"
#include "platform/scene/Transform.h"

namespace Platform {
class SceneObject;
}
namespace Zorvel::TwoDee {
class ZDraggable;
}

namespace Kiv::Food {

class IRollable;

// A rolling pin dragged up and down over what it rolls. It slides only vertically, between the world
// heights of its two limits, and every drag position tells the rolled object it is being rolled and
// turns the pin's rolling animation on by the frame's time: a pin held still neither animates nor
// rolls. The game sets IsDone; from then on drag positions are ignored.
class KivFoodGameRollingPin : public KivFoodGameObjectBase {
    PLATFORM_COMPONENT(KivFoodGameRollingPin, KivFoodGameObjectBase)

    static void Fields(Platform::FieldList<KivFoodGameRollingPin>& f) {
        f.Add("rollSprites", &KivFoodGameRollingPin::rollSprites);
        f.Add("durationChangeSprite", &KivFoodGameRollingPin::durationChangeSprite);
        f.Add("topLimit", &KivFoodGameRollingPin::topLimit);
        f.Add("bottomLimit", &KivFoodGameRollingPin::bottomLimit);
        f.Add("rollableObj", &KivFoodGameRollingPin::rollableObj);
        f.Add("sfxRolling", &KivFoodGameRollingPin::sfxRolling);
    }

    CallbackList<> OnStart;
    CallbackList<> OnStop;
    Zorvel::Generic::ZObservable<bool> IsDone{false};
    // The frames of the rolling animation.
    std::vector<std::shared_ptr<Platform::Sprite>> rollSprites;
    // Seconds of moving drag per frame.
    float durationChangeSprite = 0.1f;
    Platform::Transform* topLimit = nullptr;
    Platform::Transform* bottomLimit = nullptr;
    // The object rolled; it carries an IRollable.
    Platform::SceneObject* rollableObj = nullptr;
    std::string sfxRolling;

    void InitGameObject(KivFoodGameController& gc) override;

    int CurSprite() const { return _curSprite; }
    IRollable* Rollable() const { return _rollable; }

private:
    void SetDragPos(Platform::Vec2 p);
    void NextSprite();

    IRollable* _rollable = nullptr;
    Platform::SpriteRenderer* _renderer = nullptr;
    Zorvel::TwoDee::ZDraggable* _dragHandler = nullptr;
    std::optional<Zorvel::Chrono::ObservableTimer> _timer;
    int _curSprite = 0;
};

}  // namespace Kiv::Food
