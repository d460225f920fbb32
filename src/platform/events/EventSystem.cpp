/*
 * Queues pointer input and, once per frame, turns it into handler calls on scene objects.
 * BeforeUpdate swaps the queue out and Dispatch routes its entries to Press, Move or Release,
 * which keep one PointerState per pointer that is down and call handlers through Execute. A
 * handler may load a scene, so these steps hand out copies of the event data, and check
 * generation_ or look the state up again before they go on. OnSceneLoaded bumps that counter, and
 * DropVanishedObjects clears pointers to objects no longer in the world.
 */
#include "platform/events/EventSystem.h"

#include <algorithm>
#include <cmath>

#include "platform/events/PointerHandlers.h"
#include "platform/render/Camera.h"
#include "platform/scene/Runtime.h"
#include "platform/scene/SceneObject.h"

namespace Platform {
namespace {

// The nearest object, from `from` up its parents, with an active and enabled component handling H.
template <typename H>
SceneObject* HandlerObject(SceneObject* from) {
    // A null `from` skips the loop, so callers can pass the object of a press that hit nothing.
    for (SceneObject* o = from; o; o = o->Parent())
        for (const auto& c : o->Components())
            if (c->IsActiveAndEnabled() && dynamic_cast<H*>(c.get())) return o;
    return nullptr;
}

// Each handler type is searched up the parents on its own, so the types may be found on different
// objects; the fold stops at the first match.
template <typename... H>
bool HasAnyHandler(SceneObject* from) {
    return ((HandlerObject<H>(from) != nullptr) || ...);
}

bool IsSameOrBelow(const SceneObject* object, const SceneObject* ancestor) {
    for (const SceneObject* o = object; o; o = o->Parent())
        if (o == ancestor) return true;
    return false;
}

}  // namespace

EventSystem::EventSystem(Runtime& runtime) : runtime_(runtime), raycaster_(runtime) {
    runtime_.OnSceneLoaded.Add({this, &EventSystem::OnSceneLoaded});
}

EventSystem::~EventSystem() {
    runtime_.OnSceneLoaded.Remove({this, &EventSystem::OnSceneLoaded});
}

EventSystem& EventSystem::Install(Runtime& runtime) {
    // Looked up first, so repeated calls share one queue and one set of pointers.
    if (EventSystem* existing = Of(runtime)) return *existing;
    return runtime.AddModule(std::make_unique<EventSystem>(runtime));
}

EventSystem* EventSystem::Of(const Runtime& runtime) {
    return runtime.GetModule<EventSystem>();
}

float EventSystem::DragThresholdPixels() const {
    // A dpi of zero or less counts as 160, which leaves the threshold unscaled. With the default
    // threshold of 10, a 320 dpi screen gives 10 * 320 / 160 = 20 pixels.
    float dpi = runtime_.Dpi() > 0 ? runtime_.Dpi() : 160.f;
    return dragThreshold * dpi / 160.f;
}

// --- input

void EventSystem::InjectPress(int pointerId, Vec2 screenPos) {
    queue_.push_back({InputKind::Press, pointerId, screenPos});
}
void EventSystem::InjectMove(int pointerId, Vec2 screenPos) {
    queue_.push_back({InputKind::Move, pointerId, screenPos});
}
void EventSystem::InjectRelease(int pointerId, Vec2 screenPos) {
    queue_.push_back({InputKind::Release, pointerId, screenPos});
}

void EventSystem::InjectRelease(int pointerId) {
    // The position is taken when the release is dispatched, after any moves queued before it.
    queue_.push_back({InputKind::Release, pointerId, {NAN, NAN}});
}

void EventSystem::InjectCancel(int pointerId) {
    queue_.push_back({InputKind::Cancel, pointerId, {}});
}
void EventSystem::CancelAll() {
    // The id 0 is only a filler; Dispatch ignores it for this kind and ends every pointer that is
    // down by then.
    queue_.push_back({InputKind::CancelAll, 0, {}});
}

// --- state

EventSystem::PointerState* EventSystem::Find(int pointerId) {
    // The result points into pointers_, so adding or forgetting a pointer can leave it dangling.
    for (PointerState& p : pointers_)
        if (p.data.pointerId == pointerId) return &p;
    return nullptr;
}

const EventSystem::PointerState* EventSystem::Find(int pointerId) const {
    for (const PointerState& p : pointers_)
        if (p.data.pointerId == pointerId) return &p;
    return nullptr;
}

bool EventSystem::IsPointerDown(int pointerId) const {
    return Find(pointerId) != nullptr;
}

std::vector<int> EventSystem::PointersDown() const {
    std::vector<int> ids;
    for (const PointerState& p : pointers_) ids.push_back(p.data.pointerId);
    return ids;
}

const PointerEventData* EventSystem::Pointer(int pointerId) const {
    const auto* p = Find(pointerId);
    return p ? &p->data : nullptr;
}

void EventSystem::Forget(int pointerId) {
    std::erase_if(pointers_, [pointerId](const PointerState& p) { return p.data.pointerId == pointerId; });
}

// --- dispatch

void EventSystem::BeforeUpdate(float) {
    // Checked every frame while a press holds an object, right after the last frame's destroys, so that
    // no new object can have taken the place of one that went.
    DropVanishedObjects(false);
    if (queue_.empty()) return;
    // Input injected by a handler waits for the next frame.
    dispatching_.swap(queue_);
    raycaster_.Hold();
    for (const Input& input : dispatching_) Dispatch(input);
    raycaster_.Unhold();
    // Must end up empty: the next swap hands this vector to queue_, and leftovers would be
    // dispatched again.
    dispatching_.clear();
}

void EventSystem::Dispatch(const Input& input) {
    switch (input.kind) {
        case InputKind::Press:
            Press(input.pointerId, input.position);
            break;
        case InputKind::Move:
            Move(input.pointerId, input.position);
            break;
        case InputKind::Release: {
            const auto* p = Find(input.pointerId);
            if (!p) break;
            // NaN marks a release injected without a position; that overload sets both
            // coordinates, so testing x is enough.
            Vec2 at = std::isnan(input.position.x) ? p->data.position : input.position;
            Release(input.pointerId, at, false);
            break;
        }
        case InputKind::Cancel:
            if (const auto* p = Find(input.pointerId)) Release(input.pointerId, p->data.position, true);
            break;
        case InputKind::CancelAll:
            // Walks a copy of the ids, because Release erases from pointers_ as it goes.
            for (int id : PointersDown())
                if (const auto* p = Find(id)) Release(id, p->data.position, true);
            break;
    }
}

// Calls `method` on every active and enabled H of the handling object for `from`, stopping when a scene
// load has taken the objects away underneath.
template <typename H>
static void Execute(SceneObject* from, const PointerEventData& e, void (H::*method)(const PointerEventData&),
                    const std::uint64_t& generation) {
    SceneObject* target = HandlerObject<H>(from);
    if (!target) return;
    // `generation` is a reference to the live counter and `at` a snapshot, so a scene load inside
    // a handler shows up as a difference.
    std::uint64_t at = generation;
    // Gathered before any call, so a handler that adds components does not disturb the walk over
    // the component list.
    std::vector<Component*> handlers;
    for (const auto& c : target->Components())
        if (dynamic_cast<H*>(c.get())) handlers.push_back(c.get());
    for (Component* c : handlers) {
        if (generation != at) return;
        // Checked at the call rather than when gathering, so a handler can still switch a later
        // one on or off for this same event.
        if (c->IsActiveAndEnabled()) (dynamic_cast<H*>(c)->*method)(e);
    }
}

void EventSystem::Press(int pointerId, Vec2 position) {
    // A press of a pointer that is still down means its release was lost: end the old press first.
    if (const auto* old = Find(pointerId)) Release(pointerId, old->data.position, true);

    PointerHit hit = raycaster_.Raycast(position);
    PointerState p;
    p.data.pointerId = pointerId;
    p.data.position = position;
    p.data.pressPosition = position;
    p.data.pressedObject = hit.object;
    p.data.pressEventCamera = hit.camera;
    // Stored even when nothing was hit, and before the handlers run, so that IsPointerDown and
    // Pointer already know this press.
    pointers_.push_back(p);
    PointerEventData e = p.data;
    Execute<IPointerDownHandler>(e.pressedObject, e, &IPointerDownHandler::OnPointerDown, generation_);
}

void EventSystem::Move(int pointerId, Vec2 position) {
    PointerState* p = Find(pointerId);
    // Moves of a pointer that is not down are ignored, so hovering raises no events.
    if (!p || position == p->data.position) return;
    p->data.delta = position - p->data.position;
    p->data.position = position;
    SceneObject* pressed = p->data.pressedObject;
    if (!pressed) return;
    if (!CheckExit(*p)) return;
    // The exit handler may have changed pointers_, so the old `p` is not trusted after it.
    p = Find(pointerId);
    if (!p) return;

    if (!p->data.dragging) {
        float threshold = DragThresholdPixels();
        // Squared lengths spare a root. With a threshold of 10, a pointer 6 right and 8 up of the
        // press gives 100 and stays a press; 8 and 8 gives 128 and goes on. The distance is from
        // the press point, so slow small moves add up.
        if ((position - p->data.pressPosition).SqrLength() <= threshold * threshold) return;
        // An end-drag handler alone is enough, since Release raises the end of a drag only when
        // `dragging` was set.
        if (!HasAnyHandler<IBeginDragHandler, IDragHandler, IEndDragHandler>(pressed)) return;
        p->data.dragging = true;
        PointerEventData begin = p->data;
        std::uint64_t at = generation_;
        Execute<IBeginDragHandler>(pressed, begin, &IBeginDragHandler::OnBeginDrag, generation_);
        if (generation_ != at) return;
        // The move that starts a drag is also its first drag step.
        p = Find(pointerId);
        if (!p) return;
    }
    PointerEventData e = p->data;
    Execute<IDragHandler>(pressed, e, &IDragHandler::OnDrag, generation_);
}

bool EventSystem::CheckExit(PointerState& p) {
    SceneObject* target = HandlerObject<IPointerExitHandler>(p.data.pressedObject);
    // Leaves before the raycast, so moves cost no hit test when nobody listens for exits.
    if (!target) return true;
    PointerHit hit = raycaster_.Raycast(p.data.position);
    // A hit on a child of the target still counts as being over it.
    bool over = hit && IsSameOrBelow(hit.object, target);
    bool left = p.over && !over;
    // Stored before the handler runs, so one departure raises one exit: on, off, off, on, off
    // gives two.
    p.over = over;
    if (!left) return true;
    std::uint64_t at = generation_;
    PointerEventData e = p.data;
    Execute<IPointerExitHandler>(target, e, &IPointerExitHandler::OnPointerExit, generation_);
    return generation_ == at;
}

void EventSystem::Release(int pointerId, Vec2 position, bool cancelled) {
    PointerState* p = Find(pointerId);
    if (!p) return;
    p->data.delta = position - p->data.position;
    p->data.position = position;
    PointerEventData e = p->data;
    // The state goes before any handler is called, so handlers already see this pointer as up;
    // from here on only the copy `e` is used.
    Forget(pointerId);
    SceneObject* pressed = e.pressedObject;
    if (!pressed) return;

    // Where the release lands is decided before any handler runs (a pressed button may move or shrink).
    SceneObject* clickTarget = cancelled ? nullptr : HandlerObject<IPointerClickHandler>(pressed);
    if (clickTarget) {
        PointerHit hit = raycaster_.Raycast(position);
        if (!hit || HandlerObject<IPointerClickHandler>(hit.object) != clickTarget) clickTarget = nullptr;
    }

    std::uint64_t at = generation_;
    Execute<IPointerUpHandler>(pressed, e, &IPointerUpHandler::OnPointerUp, generation_);
    if (generation_ != at) return;
    if (clickTarget)
        Execute<IPointerClickHandler>(clickTarget, e, &IPointerClickHandler::OnPointerClick, generation_);
    if (generation_ != at) return;
    if (e.dragging) Execute<IEndDragHandler>(pressed, e, &IEndDragHandler::OnEndDrag, generation_);
}

// --- objects that went away

void EventSystem::OnSceneLoaded(const Scene&) {
    ++generation_;
    if (raycaster_.IsHeld()) raycaster_.Hold();
    DropVanishedObjects(true);
}

void EventSystem::DropVanishedObjects(bool survivorsOnly) {
    bool any = std::any_of(pointers_.begin(), pointers_.end(), [](const PointerState& p) {
        return p.data.pressedObject || p.data.pressEventCamera;
    });
    if (!any) return;
    // Pointers are compared, never followed: an object that has gone may not be touched.
    std::vector<bool> objectFound(pointers_.size(), false), cameraFound(pointers_.size(), false);
    for (SceneObject* root : runtime_.Roots()) {
        if (survivorsOnly && !runtime_.SurvivesSceneLoads(root)) continue;
        root->Walk([&](SceneObject& o) {
            for (std::size_t i = 0; i < pointers_.size(); ++i) {
                if (pointers_[i].data.pressedObject == &o) objectFound[i] = true;
                if (!pointers_[i].data.pressEventCamera) continue;
                for (const auto& c : o.Components())
                    if (c.get() == static_cast<Component*>(pointers_[i].data.pressEventCamera))
                        cameraFound[i] = true;
            }
            return true;
        });
    }
    for (std::size_t i = 0; i < pointers_.size(); ++i) {
        if (!objectFound[i]) pointers_[i].data.pressedObject = nullptr;
        if (!cameraFound[i]) pointers_[i].data.pressEventCamera = nullptr;
    }
}

}  // namespace Platform
