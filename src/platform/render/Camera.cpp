/*
 * Converts points between world, viewport and screen space for an orthographic camera. Sizes build
 * on each other: ScreenSize gives PixelRect, that gives Aspect, and that gives ViewSize, so a
 * change of screen or viewport reaches every conversion. Nothing is cached, and each call reads
 * the current transform and settings.
 */
#include "platform/render/Camera.h"

#include <algorithm>

#include "platform/scene/Runtime.h"
#include "platform/scene/SceneObject.h"

namespace Platform {

Camera* Camera::Main() {
    Runtime* runtime = Runtime::Current();
    if (!runtime) return nullptr;
    for (Camera* camera : runtime->FindComponents<Camera>())
        if (camera->IsActiveAndEnabled()) return camera;
    return nullptr;
}

Vec2 Camera::ScreenSize() const {
    Runtime* runtime = WorldOrCurrent();
    if (!runtime) return {1920, 1080};
    return {static_cast<float>(runtime->ScreenWidth()), static_cast<float>(runtime->ScreenHeight())};
}

// The edges are clamped, not the width, so a viewport partly off screen is cut: x -0.25 with width
// 1 covers 0 to 0.75, which is 1440 of 1920 pixels.
Rect Camera::PixelRect() const {
    Vec2 screen = ScreenSize();
    float x0 = std::clamp(rect.x, 0.f, 1.f), y0 = std::clamp(rect.y, 0.f, 1.f);
    float x1 = std::clamp(rect.x + rect.width, 0.f, 1.f), y1 = std::clamp(rect.y + rect.height, 0.f, 1.f);
    return Rect::MinMax({x0 * screen.x, y0 * screen.y}, {x1 * screen.x, y1 * screen.y});
}

float Camera::Aspect() const {
    Rect pixels = PixelRect();
    return pixels.height > 0 ? pixels.width / pixels.height : 1.f;
}

// With orthographicSize 9 and a full 1920 x 1080 viewport this is 32 x 18 world units.
Vec2 Camera::ViewSize() const {
    return {2 * orthographicSize * Aspect(), 2 * orthographicSize};
}

// The scale is fixed at 1, so scaling the camera's object does not change what it shows.
Affine2D Camera::CameraToWorld() const {
    const Transform& t = GetTransform();
    return Affine2D::TRS(t.Position().XY(), t.Rotation(), {1, 1});
}

Affine2D Camera::WorldToCamera() const {
    return CameraToWorld().Inverse();
}

// All four corners are needed because turning moves the extremes: a 32 x 18 view turned by 90
// degrees has an 18 x 32 box.
Rect Camera::WorldViewRect() const {
    Vec2 half = ViewSize() * 0.5f;
    Affine2D m = CameraToWorld();
    Vec2 corners[4] = {m.Apply({-half.x, -half.y}), m.Apply({half.x, -half.y}), m.Apply({half.x, half.y}),
                       m.Apply({-half.x, half.y})};
    Vec2 lo = corners[0], hi = corners[0];
    for (const Vec2& c : corners) {
        lo = {std::min(lo.x, c.x), std::min(lo.y, c.y)};
        hi = {std::max(hi.x, c.x), std::max(hi.y, c.y)};
    }
    return Rect::MinMax(lo, hi);
}

Vec3 Camera::WorldToViewportPoint(Vec3 world) const {
    Vec2 local = WorldToCamera().Apply(world.XY());
    Vec2 size = ViewSize();
    float z = world.z - GetTransform().Position().z;
    // A camera of size 0 sees nothing; answer the centre rather than dividing by zero.
    if (size.x == 0 || size.y == 0) return {0.5f, 0.5f, z};
    return {local.x / size.x + 0.5f, local.y / size.y + 0.5f, z};
}

// Undoes WorldToViewportPoint as long as the view size is not zero; z goes back from distance to
// world depth.
Vec3 Camera::ViewportToWorldPoint(Vec3 viewport) const {
    Vec2 size = ViewSize();
    Vec2 local{(viewport.x - 0.5f) * size.x, (viewport.y - 0.5f) * size.y};
    return {CameraToWorld().Apply(local), GetTransform().Position().z + viewport.z};
}

Vec3 Camera::ViewportToScreenPoint(Vec3 viewport) const {
    Rect pixels = PixelRect();
    return {pixels.x + viewport.x * pixels.width, pixels.y + viewport.y * pixels.height, viewport.z};
}

Vec3 Camera::ScreenToViewportPoint(Vec3 screen) const {
    Rect pixels = PixelRect();
    // An empty viewport is divided by 1 instead of 0, which keeps the result finite.
    float w = pixels.width > 0 ? pixels.width : 1.f, h = pixels.height > 0 ? pixels.height : 1.f;
    return {(screen.x - pixels.x) / w, (screen.y - pixels.y) / h, screen.z};
}

Vec3 Camera::WorldToScreenPoint(Vec3 world) const {
    return ViewportToScreenPoint(WorldToViewportPoint(world));
}

Vec3 Camera::ScreenToWorldPoint(Vec3 screen) const {
    return ViewportToWorldPoint(ScreenToViewportPoint(screen));
}

}  // namespace Platform
