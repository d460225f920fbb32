/*
 * Fits a root canvas to the screen. OnCreated subscribes to the world's resize callback and lays
 * out at once; later resizes run Layout again until OnDestroyed unsubscribes. Layout divides the
 * screen by the scale to size the rectangle in UI units and puts the same scale on the transform,
 * so the two together cover the screen's pixels.
 */
#include "platform/ui/Canvas.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Log.h"
#include "platform/scene/RectTransform.h"
#include "platform/scene/Runtime.h"
#include "platform/scene/SceneObject.h"

namespace Platform {

void Canvas::OnCreated() {
    if (Runtime* world = Object().World()) {
        world->OnScreenResized.Add({this, &Canvas::OnScreenResized});
        subscribed_ = true;
    }
    if (IsRootCanvas() && !dynamic_cast<RectTransform*>(&GetTransform()))
        Log::Error("canvas \"" + Object().Path() + "\" has no rect; give its object \"rect\": {}");
    Layout();
}

void Canvas::OnDestroyed() {
    if (!subscribed_) return;
    if (Runtime* world = Object().World()) world->OnScreenResized.Remove({this, &Canvas::OnScreenResized});
    subscribed_ = false;
}

bool Canvas::IsRootCanvas() const {
    SceneObject* parent = Object().Parent();
    // The search starts at the parent so that this canvas does not find itself.
    return !parent || !parent->GetComponentInParent<Canvas>();
}

Vec2 Canvas::Screen() const {
    Runtime* runtime = WorldOrCurrent();
    if (!runtime) return referenceResolution;
    return {static_cast<float>(runtime->ScreenWidth()), static_cast<float>(runtime->ScreenHeight())};
}

float Canvas::ScaleFactorFor(Vec2 screen) const {
    if (scaleMode == CanvasScaleMode::ConstantPixelSize) return 1;
    // Sizes of zero or below have no usable ratio or logarithm, so they leave the scale at 1.
    if (referenceResolution.x <= 0 || referenceResolution.y <= 0 || screen.x <= 0 || screen.y <= 0) return 1;
    // Blending in log space makes a screen twice as wide and half as high keep the scale at 1 when
    // matching half way.
    float logWidth = std::log2(screen.x / referenceResolution.x);
    float logHeight = std::log2(screen.y / referenceResolution.y);
    float match = std::clamp(matchWidthOrHeight, 0.f, 1.f);
    // With reference 1920x1080, screen 3840x1080 and match 0.5, the logs are 1 and 0, giving
    // 2^0.5, about 1.41.
    return std::exp2(logWidth + (logHeight - logWidth) * match);
}

float Canvas::ScaleFactor() const {
    return ScaleFactorFor(Screen());
}

void Canvas::Layout() {
    auto* rt = dynamic_cast<RectTransform*>(&GetTransform());
    if (!rt || !IsRootCanvas()) return;
    Vec2 screen = Screen();
    float scale = ScaleFactorFor(screen);
    // A 3840x2160 screen at scale 2 gives a 1920x1080 rectangle; the position is the pivot's point
    // in screen pixels.
    rt->SetRootLayout(screen / scale, {screen.x * rt->pivot.x, screen.y * rt->pivot.y, 0});
    rt->SetLocalRotation(0);
    rt->SetLocalScale({scale, scale, 1});
}

}  // namespace Platform
