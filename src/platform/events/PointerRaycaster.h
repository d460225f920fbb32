#pragma once

#include <vector>

#include "platform/math/Vec.h"

namespace Platform {

class Runtime;
class SceneObject;
class Camera;
class Canvas;
class Collider2D;

// What lies on top under a screen point.
struct PointerHit {
    // The UI element or the collider's object; none when nothing takes the press.
    SceneObject* object = nullptr;
    // The camera through which a collider was hit; none for UI.
    Camera* camera = nullptr;
    bool ui = false;
    // The point on the world plane through `camera` (for UI: the screen point itself).
    Vec2 worldPoint{};

    explicit operator bool() const { return object != nullptr; }
};

// Finds what a press at a screen point lands on. UI canvases lie above the world: the topmost UI element
// that takes pointer input wins (canvases by sorting order, then hierarchy order; inside a canvas the
// later element in the hierarchy), and an element under a canvas group that is not interactable takes
// the press without handing it on, so nothing behind it is pressed either. Without UI under the point,
// the cameras are asked from the one drawn last (highest depth) down; the first whose viewport holds the
// point and that sees a collider there gives the topmost of its hit colliders by drawing order.
class PointerRaycaster {
public:
    explicit PointerRaycaster(const Runtime& runtime) : runtime_(runtime) {}

    PointerHit Raycast(Vec2 screenPos) const;
    // Only UI; `blocked` tells whether a non-interactable element took the point.
    PointerHit RaycastUI(Vec2 screenPos, bool* blocked = nullptr) const;
    // Only colliders.
    PointerHit RaycastWorld(Vec2 screenPos) const;

private:
    void CollectCamerasAndCanvases() const;
    PointerHit UiHit(Vec2 screenPos, bool& blocked) const;
    PointerHit WorldHit(Vec2 screenPos) const;
    SceneObject* TopmostCollider(Vec2 worldPoint) const;

    const Runtime& runtime_;
    // Scratch lists, kept to spare allocations from one press to the next.
    mutable std::vector<Camera*> cameras_;
    mutable std::vector<Canvas*> canvases_;
    mutable std::vector<Collider2D*> hits_;
};

}  // namespace Platform
