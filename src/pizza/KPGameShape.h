#pragma once

#include <memory>
#include <string>

#include "engine/CallbackList.h"
#include "engine/ObservableTimer.h"
#include "engine/ZObservable.h"
#include "food/KivFoodGameObjectBase.h"
#include "pizza/KPGamePizza.h"
#include "platform/events/PointerHandlers.h"
#include "platform/math/Vec.h"
#include "platform/render/SpriteRenderer.h"

namespace Kiv::Pizza {

class KPGameController;

// The outline of the chosen shape over the ball of dough, and the area where the dough is shaped. Once a
// shape is chosen, every tap on the dough is one shaping touch, and so is every half second of a finger
// rubbing on it; the tap that ends a rub is not one more (the rub has made its touches). Touches stop
// counting once the pizza has its shape.
class KPGameShape : public Food::KivFoodGameObjectBase,
                    public Platform::IPointerClickHandler,
                    public Platform::IDragHandler {
    PLATFORM_COMPONENT(KPGameShape, Food::KivFoodGameObjectBase)

    Zorvel::Generic::ZObservable<bool> IsDone{false};
    CallbackList<Platform::Vec2> OnTap;  // the world point of each shaping touch
    // A shape has been chosen: touches count from then on.
    Zorvel::Generic::ZObservable<bool> IsActive{false};

    Platform::SpriteRenderer* srShape = nullptr;
    std::string resourcePath;
    KPGamePizza* pizza = nullptr;
    std::string sfxShow;
    std::string sfxRoll;
    std::string particleRoll;

    static void Fields(Platform::FieldList<KPGameShape>& f) {
        f.Add("srShape", &KPGameShape::srShape);
        f.Add("resourcePath", &KPGameShape::resourcePath);
        f.Add("pizza", &KPGameShape::pizza);
        f.Add("sfxShow", &KPGameShape::sfxShow);
        f.Add("sfxRoll", &KPGameShape::sfxRoll);
        f.Add("particleRoll", &KPGameShape::particleRoll);
    }

    void InitGameObject(Food::KivFoodGameController& gc) override;
    void OnPointerClick(const Platform::PointerEventData& ed) override;
    void OnDrag(const Platform::PointerEventData& ed) override;

    // One shaping touch at a screen point; ignored before a shape is chosen and once shaping is done.
    void HandleTap(Platform::Vec2 screenPos);

    bool CanShape() const { return IsActive.Value() && !IsDone.Value(); }

private:
    void OnShapeChosen(std::string id);

    KPGameController* _controller = nullptr;
    std::shared_ptr<Zorvel::Chrono::ObservableTimer> _dragTimer;
    Platform::Vec2 _dragPos{};
};

}  // namespace Kiv::Pizza
