#pragma once

#include <vector>

#include "platform/math/Vec.h"
#include "platform/render/DrawOrder.h"

namespace Platform {

class Runtime;
class SceneObject;
class Camera;
class Canvas;
class Collider2D;
class Component;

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
// the cameras are asked from the one drawn last (highest depth) down: the first whose viewport holds the
// point and that sees a collider there gives the topmost of its hit colliders by drawing order; the
// asking stops at a camera that clears its viewport, since it hides what the cameras below drew.
class PointerRaycaster {
public:
    explicit PointerRaycaster(const Runtime& runtime) : runtime_(runtime) {}

    PointerHit Raycast(Vec2 screenPos) const;
    // Only UI; `blocked` tells whether a non-interactable element took the point.
    PointerHit RaycastUI(Vec2 screenPos, bool* blocked = nullptr) const;
    // Only colliders.
    PointerHit RaycastWorld(Vec2 screenPos) const;

    // Between Hold and Unhold the cameras and canvases found by the first raycast serve the later ones
    // too (the event system holds them while it dispatches one frame's input, during which nothing is
    // destroyed). Hold again after a scene load.
    void Hold();
    void Unhold();
    bool IsHeld() const { return held_; }

private:
    bool InWorld(const Component& c) const;
    void CollectCamerasAndCanvases() const;
    template <typename T, typename Key>
    void SortByDrawing(std::vector<T*>& items, Key key) const;
    PointerHit UiHit(Vec2 screenPos, bool& blocked) const;
    PointerHit WorldHit(Vec2 screenPos) const;
    SceneObject* TopmostCollider(Vec2 worldPoint) const;
    int HierarchyIndex(const SceneObject& object) const;
    DrawOrderKey KeyOf(const SceneObject& object) const;

    const Runtime& runtime_;
    // Scratch lists, kept to spare allocations from one press to the next.
    mutable std::vector<Camera*> cameras_;
    mutable std::vector<Canvas*> canvases_;
    // The active objects in hierarchy order, walked when an order is first needed after a collection.
    mutable std::vector<const SceneObject*> hierarchy_;
    mutable bool hierarchyBuilt_ = false;
    mutable std::vector<Collider2D*> hits_;
    bool held_ = false;
    mutable bool collected_ = false;
};

}  // namespace Platform
