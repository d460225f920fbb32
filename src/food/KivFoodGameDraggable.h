#pragma once

#include "engine/CallbackList.h"
#include "food/KivFoodGameObjectBase.h"

namespace Platform {
class Collider2D;
}
namespace Zorvel::TwoDee {
class ZDraggable;
}

namespace Kiv::Food {

// A kitchen tool that follows the finger. Its scene object carries a ZDraggable and a 2D collider; the
// tool relays the drag as its own three events and moves to every drag position. A disabled tool
// neither follows nor reports, and its collider is off, so it neither takes nor blocks touches.
class KivFoodGameDraggable : public KivFoodGameObjectBase {
    PLATFORM_COMPONENT(KivFoodGameDraggable, KivFoodGameObjectBase)

    CallbackList<> OnStartDrag;
    CallbackList<> OnDragging;  // after the tool was moved to the new drag position
    CallbackList<> OnEndDrag;

    void InitGameObject(KivFoodGameController& gc) override;

    bool Disabled() const;
    void SetDisabled(bool disabled);

protected:
    Zorvel::TwoDee::ZDraggable* _dragHandler = nullptr;
    Platform::Collider2D* _collider = nullptr;

private:
    void FindParts();
};

}  // namespace Kiv::Food
