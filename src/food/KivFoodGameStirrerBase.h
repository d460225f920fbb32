#pragma once

#include "engine/CallbackList.h"
#include "engine/ZObservable.h"
#include "food/KivFoodGameObjectBase.h"
#include "food/KivFoodGameStirableBase.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/Transform.h"

namespace Zorvel::TwoDee {
class ZDraggable;
}

namespace Kiv::Food {

// What the finger holds to stir: a press starts stirring its target, the release stops it, and while
// the finger moves the tool follows it (a derived stirrer says how). The stirrer is done at the first
// release after its target is done; from then on it still relays presses and releases but no longer
// moves its tool. Its scene object carries a ZDraggable and a collider.
class KivFoodGameStirrerBase : public KivFoodGameObjectBase {
    PLATFORM_COMPONENT(KivFoodGameStirrerBase, KivFoodGameObjectBase)

    static void Fields(Platform::FieldList<KivFoodGameStirrerBase>& f) {
        f.Add("tool", &KivFoodGameStirrerBase::tool);
        f.Add("stirTarget", &KivFoodGameStirrerBase::stirTarget);
    }

    // At every press.
    CallbackList<> OnStartStir;
    Zorvel::Generic::ZObservable<bool> IsDone{false};
    // The spoon or whisk in the finger's hand.
    Platform::SpriteRenderer* tool = nullptr;
    KivFoodGameStirableBase* stirTarget = nullptr;

    bool IsDisabled() const;
    void SetIsDisabled(bool disabled);

    void InitGameObject(KivFoodGameController& gc) override;
    void ForceDone();

protected:
    // Places the tool for the finger at world position pos.
    virtual void SetDragPos(Platform::Vec2 pos) = 0;

    Zorvel::TwoDee::ZDraggable* _dragHandler = nullptr;

private:
    void OnPress();
    void OnRelease();
};

// Turns the tool about the stirrer's centre so that it points at the finger.
class KivFoodGameCircularStirrer : public KivFoodGameStirrerBase {
    PLATFORM_COMPONENT(KivFoodGameCircularStirrer, KivFoodGameStirrerBase)

protected:
    void SetDragPos(Platform::Vec2 pos) override;
};

// Slides the tool along a bar between two limits after the finger, tilting it from +stirRotation at
// the left end to -stirRotation at the right.
class KivFoodGameHorizontalStirrer : public KivFoodGameStirrerBase {
    PLATFORM_COMPONENT(KivFoodGameHorizontalStirrer, KivFoodGameStirrerBase)

    static void Fields(Platform::FieldList<KivFoodGameHorizontalStirrer>& f) {
        f.Add("stirLeftLimit", &KivFoodGameHorizontalStirrer::stirLeftLimit);
        f.Add("stirRightLimit", &KivFoodGameHorizontalStirrer::stirRightLimit);
        f.Add("stirRotation", &KivFoodGameHorizontalStirrer::stirRotation);
    }

    Platform::Transform* stirLeftLimit = nullptr;
    Platform::Transform* stirRightLimit = nullptr;
    float stirRotation = 5;

    void InitGameObject(KivFoodGameController& gc) override;

protected:
    void SetDragPos(Platform::Vec2 pos) override;
};

}  // namespace Kiv::Food
