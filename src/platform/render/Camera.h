#pragma once

#include <array>
#include <string_view>

#include "platform/core/InstanceList.h"
#include "platform/math/Affine2D.h"
#include "platform/math/Vec.h"
#include "platform/scene/Component.h"

namespace Platform {

enum class CameraClearFlags { SolidColor, Nothing };

template <>
struct EnumNames<CameraClearFlags> {
    static constexpr std::array<std::string_view, 2> names{"SolidColor", "Nothing"};
};

// An orthographic camera looking along +z at its object's position and rotation: it shows
// 2 x orthographicSize world units from the bottom to the top of its viewport, and aspect times as many
// across. `rect` is the viewport, a fraction of the screen (origin bottom left). Cameras draw in order
// of `depth`; each clears its viewport to `backgroundColor` unless its clear flags say Nothing.
//
// Screen points are pixels from the bottom-left corner of the screen; their z is the distance from the
// camera along its view (world z minus the camera's z). Viewport points are 0..1 across the viewport.
class Camera : public Component {
    PLATFORM_COMPONENT(Camera, Component)

    static void Fields(FieldList<Camera>& f) {
        f.Add("orthographicSize", &Camera::orthographicSize);
        f.Add("backgroundColor", &Camera::backgroundColor);
        f.Add("clearFlags", &Camera::clearFlags);
        f.Add("rect", &Camera::rect);
        f.Add("depth", &Camera::depth);
    }

    float orthographicSize = 9;
    Color backgroundColor{1.f, 0.953f, 0.839f, 1.f};
    CameraClearFlags clearFlags = CameraClearFlags::SolidColor;
    Rect rect{0, 0, 1, 1};
    float depth = 0;

    // The first active and enabled camera of the current runtime, in hierarchy order; none without one.
    static Camera* Main();

    // Screen size in pixels of the runtime this camera lives in (or the current one).
    Vec2 ScreenSize() const;
    Rect PixelRect() const;
    float Aspect() const;
    // The world size seen: (2 x orthographicSize x aspect, 2 x orthographicSize).
    Vec2 ViewSize() const;
    // The world box the camera sees (around its view when it is turned).
    Rect WorldViewRect() const;

    Vec3 WorldToViewportPoint(Vec3 world) const;
    Vec3 ViewportToWorldPoint(Vec3 viewport) const;
    Vec3 WorldToScreenPoint(Vec3 world) const;
    Vec3 ScreenToWorldPoint(Vec3 screen) const;
    Vec3 ScreenToViewportPoint(Vec3 screen) const;
    Vec3 ViewportToScreenPoint(Vec3 viewport) const;

    // World x/y to the camera's own axes (origin at the camera, no scale).
    Affine2D WorldToCamera() const;
    Affine2D CameraToWorld() const;

private:
    // Lets the event system find the cameras without walking the scene.
    InstanceList<Camera>::Entry instanceEntry_{this};
};

}  // namespace Platform
