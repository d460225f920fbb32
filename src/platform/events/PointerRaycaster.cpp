#include "platform/events/PointerRaycaster.h"

#include <algorithm>

#include "platform/app/Runtime.h"
#include "platform/events/Collider2D.h"
#include "platform/render/Camera.h"
#include "platform/render/DrawOrder.h"
#include "platform/scene/RectTransform.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Graphic.h"

namespace Platform {
namespace {

template <typename T>
bool IsExactly(const Component& c) {
    return &c.Type() == &ComponentType::Of<T>();
}

// The topmost graphic under the point in the subtree of one canvas: the last one in hierarchy order.
const Graphic* TopmostGraphic(SceneObject& canvasObject, Vec2 screenPos) {
    const Graphic* top = nullptr;
    canvasObject.Walk(
        [&](SceneObject& o) {
            for (Graphic* g : o.GetComponents<Graphic>())
                if (g->TakesPointerInput() && g->GetRectTransform()->ContainsWorldPoint(screenPos)) top = g;
            return true;
        },
        false);
    return top;
}

}  // namespace

void PointerRaycaster::CollectCamerasAndCanvases() const {
    cameras_.clear();
    canvases_.clear();
    for (SceneObject* root : runtime_.Roots()) {
        root->Walk(
            [this](SceneObject& o) {
                const auto& components = o.Components();
                for (std::size_t i = 1; i < components.size(); ++i) {
                    Component& c = *components[i];
                    if (!c.enabled) continue;
                    if (IsExactly<Camera>(c)) cameras_.push_back(static_cast<Camera*>(&c));
                    if (IsExactly<Canvas>(c) && static_cast<Canvas&>(c).IsRootCanvas())
                        canvases_.push_back(static_cast<Canvas*>(&c));
                }
                return true;
            },
            false);
    }
}

PointerHit PointerRaycaster::Raycast(Vec2 screenPos) const {
    CollectCamerasAndCanvases();
    bool blocked = false;
    PointerHit hit = UiHit(screenPos, blocked);
    if (hit || blocked) return hit;
    return WorldHit(screenPos);
}

PointerHit PointerRaycaster::RaycastUI(Vec2 screenPos, bool* blocked) const {
    CollectCamerasAndCanvases();
    bool wasBlocked = false;
    PointerHit hit = UiHit(screenPos, wasBlocked);
    if (blocked) *blocked = wasBlocked;
    return hit;
}

PointerHit PointerRaycaster::RaycastWorld(Vec2 screenPos) const {
    CollectCamerasAndCanvases();
    return WorldHit(screenPos);
}

PointerHit PointerRaycaster::UiHit(Vec2 screenPos, bool& blocked) const {
    // Topmost canvas first: highest sorting order, then latest in the hierarchy.
    std::stable_sort(canvases_.begin(), canvases_.end(),
                     [](const Canvas* a, const Canvas* b) { return a->sortingOrder < b->sortingOrder; });
    for (auto it = canvases_.rbegin(); it != canvases_.rend(); ++it) {
        const Graphic* graphic = TopmostGraphic((*it)->Object(), screenPos);
        if (!graphic) continue;
        if (!CanvasGroup::IsInteractable(graphic->Object())) {
            blocked = true;
            return {};
        }
        return PointerHit{&graphic->Object(), nullptr, true, screenPos};
    }
    return {};
}

PointerHit PointerRaycaster::WorldHit(Vec2 screenPos) const {
    // Drawn last first: highest depth, then latest in the hierarchy.
    std::stable_sort(cameras_.begin(), cameras_.end(),
                     [](const Camera* a, const Camera* b) { return a->depth < b->depth; });
    for (auto it = cameras_.rbegin(); it != cameras_.rend(); ++it) {
        Camera* camera = *it;
        if (!camera->PixelRect().Contains(screenPos)) continue;
        Vec2 world = camera->ScreenToWorldPoint({screenPos, 0}).XY();
        if (SceneObject* object = TopmostCollider(world)) return PointerHit{object, camera, false, world};
    }
    return {};
}

SceneObject* PointerRaycaster::TopmostCollider(Vec2 worldPoint) const {
    hits_.clear();
    for (Collider2D* collider : Collider2D::All()) {
        if (!collider->enabled) continue;
        const SceneObject& object = collider->Object();
        if (object.World() != &runtime_ || !object.IsActiveInHierarchy()) continue;
        if (collider->OverlapPoint(worldPoint)) hits_.push_back(collider);
    }
    if (hits_.empty()) return nullptr;
    if (hits_.size() == 1) return &hits_.front()->Object();
    DrawOrder order(runtime_);
    Collider2D* top = hits_.front();
    DrawOrderKey topKey = order.KeyOf(top->Object());
    for (std::size_t i = 1; i < hits_.size(); ++i) {
        DrawOrderKey key = order.KeyOf(hits_[i]->Object());
        if (key > topKey) {
            top = hits_[i];
            topKey = key;
        }
    }
    return &top->Object();
}

}  // namespace Platform
