/*
 * Reports the running screen's shorter and longer side and the pixel where an object appears. The
 * sizes are read from the current runtime at each call, so they are not cached here.
 */
#include "engine/ScreenUtils.h"

#include <algorithm>

#include "platform/render/Camera.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/RectTransform.h"
#include "platform/scene/Runtime.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/Canvas.h"

namespace Zorvel {

float ScreenUtils::MinResolution() {
    const auto* runtime = Platform::Runtime::Current();
    // A 1080 by 1920 screen gives 1080 here and 1920 from MaxResolution.
    return runtime ? static_cast<float>(std::min(runtime->ScreenWidth(), runtime->ScreenHeight())) : 0.f;
}

float ScreenUtils::MaxResolution() {
    const auto* runtime = Platform::Runtime::Current();
    return runtime ? static_cast<float>(std::max(runtime->ScreenWidth(), runtime->ScreenHeight())) : 0.f;
}

std::optional<Platform::Vec2> ScreenUtils::ScreenPointOf(const Platform::SceneObject& object) {
    const auto* rt = dynamic_cast<const Platform::RectTransform*>(&object.GetTransform());
    // A canvas lies over the screen in screen pixels.
    if (rt && object.GetComponentInParent<Platform::Canvas>()) return rt->WorldRect().Center();
    // A RectTransform without a Canvas also gets here and is projected like a world object.
    const Platform::Camera* camera = Platform::Camera::Main();
    if (!camera) return std::nullopt;
    Platform::Vec3 world = object.GetTransform().Position();
    // The pivot may lie away from the middle of the picture, so the bounds' centre replaces the
    // position.
    if (const auto* sr = object.GetComponent<Platform::SpriteRenderer>()) world = sr->Bounds().center;
    return camera->WorldToScreenPoint(world).XY();
}

}  // namespace Zorvel
