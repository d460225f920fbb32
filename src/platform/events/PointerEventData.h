#pragma once

#include "platform/math/Vec.h"

namespace Platform {

class SceneObject;
class Camera;

// What a pointer handler learns about one event of one pointer. Positions are screen pixels from the
// bottom-left corner of the screen, like the cameras' screen points.
struct PointerEventData {
    // The mouse is one pointer; touch fingers are numbered from 0 in the order they go down (a finger
    // that goes down takes the lowest number that no finger down now holds).
    static constexpr int MousePointerId = -1;

    int pointerId = MousePointerId;
    Vec2 position{};
    // Movement since the previous event of this pointer (zero at the press).
    Vec2 delta{};
    Vec2 pressPosition{};
    // The UI element or collider object that the press hit; none when it hit nothing (or the object has
    // gone since).
    SceneObject* pressedObject = nullptr;
    // The camera through which the press hit a collider; none for UI on a screen-space canvas.
    Camera* pressEventCamera = nullptr;
    // True from the begin-drag event of this press on.
    bool dragging = false;
};

}  // namespace Platform
