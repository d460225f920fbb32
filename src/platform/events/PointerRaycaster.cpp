#include "platform/events/PointerRaycaster.h"

#include <algorithm>
#include <cmath>

#include "platform/core/InstanceList.h"
#include "platform/events/Collider2D.h"
#include "platform/render/Camera.h"
#include "platform/render/DrawOrder.h"
#include "platform/render/SortingGroup.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/RectTransform.h"
#include "platform/scene/Runtime.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Graphic.h"

namespace Platform {
namespace {

// The topmost graphic under the point in the subtree of one canvas: the last one in hierarchy order.
const Graphic* TopmostGraphic(SceneObject& canvasObject, Vec2 screenPos) {
    const Graphic* top = nullptr;
    canvasObject.Walk(
        [&](SceneObject& o) {
            for (const auto& c : o.Components()) {
                auto* g = dynamic_cast<const Graphic*>(c.get());
                if (!g || !g->raycastTarget || !g->enabled) continue;
                const RectTransform* rt = g->GetRectTransform();
                if (rt && rt->ContainsWorldPoint(screenPos) && g->TakesPointerInput()) top = g;
            }
            return true;
        },
        false);
    return top;
}

}  // namespace

bool PointerRaycaster::InWorld(const Component& c) const {
    return c.enabled && c.Object().World() == &runtime_ && c.Object().IsActiveInHierarchy();
}

void PointerRaycaster::CollectCamerasAndCanvases() const {
    if (held_ && collected_) return;
    collected_ = true;
    hierarchyBuilt_ = false;
    cameras_.clear();
    canvases_.clear();
    for (Camera* camera : InstanceList<Camera>::All())
        if (InWorld(*camera)) cameras_.push_back(camera);
    for (Canvas* canvas : InstanceList<Canvas>::All())
        if (InWorld(*canvas) && canvas->IsRootCanvas()) canvases_.push_back(canvas);
    // In drawing order; raycasts go through them from the end, the one drawn last first.
    SortByDrawing(canvases_, [](const Canvas* c) { return static_cast<float>(c->sortingOrder); });
    SortByDrawing(cameras_, [](const Camera* c) { return c->depth; });
}

template <typename T, typename Key>
void PointerRaycaster::SortByDrawing(std::vector<T*>& items, Key key) const {
    // Insertion sort: the lists are short, and it needs no buffer. Ties go by hierarchy order.
    auto before = [&](const T* a, const T* b) {
        float ka = key(a), kb = key(b);
        if (ka != kb) return ka < kb;
        return HierarchyIndex(a->Object()) < HierarchyIndex(b->Object());
    };
    for (std::size_t i = 1; i < items.size(); ++i) {
        T* item = items[i];
        std::size_t j = i;
        for (; j > 0 && before(item, items[j - 1]); --j) items[j] = items[j - 1];
        items[j] = item;
    }
}

void PointerRaycaster::Hold() {
    held_ = true;
    collected_ = false;
}

void PointerRaycaster::Unhold() {
    held_ = false;
    collected_ = false;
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
    for (auto it = cameras_.rbegin(); it != cameras_.rend(); ++it) {
        Camera* camera = *it;
        if (!camera->PixelRect().Contains(screenPos)) continue;
        Vec2 world = camera->ScreenToWorldPoint({screenPos, 0}).XY();
        if (SceneObject* object = TopmostCollider(world)) return PointerHit{object, camera, false, world};
        // A camera that clears its viewport hides what the cameras before it drew there.
        if (camera->clearFlags != CameraClearFlags::Nothing) break;
    }
    return {};
}

namespace {

// What the colliders below one parent share: whether the parent counts, and its local-to-world matrix
// with a bound on how much that matrix stretches.
struct ParentView {
    bool usable = false;
    Affine2D toWorld{};
    float stretch = 1;
};

ParentView ViewOf(const SceneObject* parent, const Runtime& runtime) {
    ParentView view;
    if (!parent) {
        view.usable = true;
        return view;
    }
    view.usable = parent->IsActiveInHierarchy() && parent->World() == &runtime;
    if (!view.usable) return view;
    view.toWorld = parent->GetTransform().LocalToWorld();
    const Affine2D& m = view.toWorld;
    // The Frobenius norm bounds the largest stretch of the linear part.
    view.stretch = std::sqrt(m.a * m.a + m.b * m.b + m.c * m.c + m.d * m.d);
    return view;
}

}  // namespace

SceneObject* PointerRaycaster::TopmostCollider(Vec2 worldPoint) const {
    hits_.clear();
    // Colliders of one parent usually follow each other in the registry; their parent is looked at once.
    const SceneObject* lastParent = nullptr;
    ParentView parentView = ViewOf(nullptr, runtime_);
    for (Collider2D* collider : Collider2D::All()) {
        if (!collider->enabled) continue;
        const SceneObject& object = collider->Object();
        if (object.Parent() != lastParent) {
            lastParent = object.Parent();
            parentView = ViewOf(lastParent, runtime_);
        }
        if (!parentView.usable || !object.IsActiveSelf()) continue;
        if (!lastParent && object.World() != &runtime_) continue;
        const Transform& t = object.GetTransform();
        // A cheap distance test first; only colliders that may reach the point get their full matrix.
        Vec2 origin = parentView.toWorld.Apply(t.LocalPosition().XY());
        Vec3 s = t.LocalScale();
        float reach = collider->LocalReach() * std::max(std::fabs(s.x), std::fabs(s.y)) * parentView.stretch;
        if ((worldPoint - origin).SqrLength() > reach * reach) continue;
        if (collider->OverlapPointThrough(parentView.toWorld * t.LocalMatrix(), worldPoint))
            hits_.push_back(collider);
    }
    if (hits_.empty()) return nullptr;
    if (hits_.size() == 1) return &hits_.front()->Object();
    Collider2D* top = hits_.front();
    DrawOrderKey topKey = KeyOf(top->Object());
    for (std::size_t i = 1; i < hits_.size(); ++i) {
        DrawOrderKey key = KeyOf(hits_[i]->Object());
        if (key > topKey) {
            top = hits_[i];
            topKey = key;
        }
    }
    return &top->Object();
}

int PointerRaycaster::HierarchyIndex(const SceneObject& object) const {
    if (!hierarchyBuilt_) {
        hierarchyBuilt_ = true;
        hierarchy_.clear();
        for (SceneObject* root : runtime_.Roots()) {
            root->Walk(
                [this](SceneObject& o) {
                    hierarchy_.push_back(&o);
                    return true;
                },
                false);
        }
    }
    auto it = std::find(hierarchy_.begin(), hierarchy_.end(), &object);
    return it == hierarchy_.end() ? -1 : static_cast<int>(it - hierarchy_.begin());
}

// The drawing-order key of DrawOrder::KeyOf, for one object. Building a whole DrawOrder maps every
// object of the world; a press only needs the few objects it hit, numbered by a walk of the active
// objects (leaving out the inactive ones keeps the order of the others as it is).
DrawOrderKey PointerRaycaster::KeyOf(const SceneObject& object) const {
    auto* renderer = object.GetComponent<SpriteRenderer>();
    return DrawOrder::MakeKey(object, renderer ? renderer->sortingOrder : 0,
                              [this](const SceneObject& o) { return HierarchyIndex(o); });
}

}  // namespace Platform
