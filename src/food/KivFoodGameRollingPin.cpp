/*
 * Turns drag events into vertical movement, calls on the rolled object and a sprite loop.
 * InitGameObject connects the events: a drag's start and end go to _rollable and to OnStart or
 * OnStop, while positions go through SetDragPos. That method also feeds _timer, whose end calls
 * NextSprite, so the animation advances only with drag positions. Without a ZDraggable neither the
 * events nor the timer are set up.
 */
#include "food/KivFoodGameRollingPin.h"

#include <algorithm>

#include "audio/ZSfxManager.h"
#include "engine/TransformExt.h"
#include "food/IRollable.h"
#include "food/KivFoodGameController.h"
#include "input/ZDraggable.h"
#include "platform/core/Log.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/Runtime.h"
#include "platform/scene/SceneObject.h"

namespace Kiv::Food {

void KivFoodGameRollingPin::InitGameObject(KivFoodGameController& gc) {
    KivFoodGameObjectBase::InitGameObject(gc);
    const std::string path = Object().Path();
    if (rollableObj) {
        _rollable = rollableObj->GetComponent<IRollable>();
        if (!_rollable) Platform::Log::ErrorOnce("rolling pin " + path + ": its rollableObj rolls nothing");
    }
    if (!topLimit || !bottomLimit)
        Platform::Log::ErrorOnce("rolling pin " + path + ": no top or bottom limit");
    if (rollSprites.empty()) Platform::Log::ErrorOnce("rolling pin " + path + ": no rollSprites to animate");
    _renderer = GetComponent<Platform::SpriteRenderer>();
    _dragHandler = GetComponent<Zorvel::TwoDee::ZDraggable>();
    if (!_dragHandler) {
        Platform::Log::ErrorOnce("rolling pin " + path + " has no ZDraggable: it cannot be dragged");
        return;
    }
    _dragHandler->InitDraggable(gc.renderCamera);
    _dragHandler->OnDragStart += [this](const Platform::PointerEventData&) {
        if (_rollable) _rollable->OnRollStart();
        OnStart.Raise();
    };
    _dragHandler->OnDragEnd += [this](const Platform::PointerEventData&) {
        if (_rollable) _rollable->OnRollStop();
        OnStop.Raise();
    };
    // The release reports one more position after the drag has ended: the roll has stopped by then.
    _dragHandler->OnDragging += [this](Platform::Vec2 p) {
        if (!_dragHandler->IsFocus()) return;
        if (_sfx) _sfx->PlaySoundIfNotPlaying(sfxRolling);
        SetDragPos(p);
    };
    _timer.emplace(durationChangeSprite);
    _timer->OnDone += [this] {
        NextSprite();
        // Resetting lets the timer run again for the next sprite.
        _timer->Reset();
    };
}

void KivFoodGameRollingPin::SetDragPos(Platform::Vec2 p) {
    if (IsDone.Value()) return;
    if (_rollable) _rollable->OnRolling();
    if (topLimit && bottomLimit) {
        const float low = bottomLimit->Position().y, high = topLimit->Position().y;
        // std::clamp needs a low bound that is not above the high one, so the limits are ordered
        // first and may be placed either way round. With limits at 4 and -1, a finger at 6 puts
        // the pin at 4.
        Zorvel::TransformExt::SetY(GetTransform(), std::clamp(p.y, std::min(low, high), std::max(low, high)));
    }
    const Platform::Runtime* world = WorldOrCurrent();
    if (_timer) _timer->UpdateTimer(world ? world->DeltaTime() : 0);
}

void KivFoodGameRollingPin::NextSprite() {
    // Also keeps the remainder below from dividing by zero.
    if (rollSprites.empty()) return;
    // With three sprites the index goes 0, 1, 2 and back to 0; the first change shows the second
    // sprite.
    _curSprite = (_curSprite + 1) % static_cast<int>(rollSprites.size());
    if (_renderer) _renderer->sprite = rollSprites[static_cast<std::size_t>(_curSprite)];
}

}  // namespace Kiv::Food
