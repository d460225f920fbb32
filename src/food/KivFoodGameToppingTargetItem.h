#pragma once

#include <optional>

#include "input/ZDraggable.h"
#include "platform/math/Vec.h"
#include "tween/ZBezierCurve.h"

namespace Platform {
class Camera;
class Collider2D;
class Sprite;
class SpriteRenderer;
}  // namespace Platform

namespace Kiv::Food {

class KivFoodGameToppingTarget;

// One topping placed on the food: it can be picked up and moved, lies above every other piece while it
// is held, and flies away when it is let go outside the food's outline.
class KivFoodGameToppingTargetItem : public Zorvel::TwoDee::ZDraggable {
    PLATFORM_COMPONENT(KivFoodGameToppingTargetItem, Zorvel::TwoDee::ZDraggable)

    void InitItem(KivFoodGameToppingTarget& controller, Platform::Camera* camera);
    // Shows the piece with sprite s at pos, turned by rotation, in sorting order `order`.
    void Spawn(const std::shared_ptr<Platform::Sprite>& s, Platform::Vec2 pos, float rotation, int order);
    void Trash();
    void UpdateFlight(float dt);

    bool IsFlying() const { return _bezier.has_value(); }
    Platform::SpriteRenderer* Renderer() const { return _renderer; }

private:
    void SetDraggable(bool flag);
    void DragEnded();

    KivFoodGameToppingTarget* _controller = nullptr;
    Platform::SpriteRenderer* _renderer = nullptr;
    Platform::Collider2D* _collider = nullptr;
    std::optional<Zorvel::Tween::ZBezierCurve> _bezier;
    bool _flightDone = false;
    float _dt = 0;

    friend class KivFoodGameToppingTarget;
};

}  // namespace Kiv::Food
