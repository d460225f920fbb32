#include "platform/events/EventSystem.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

#include "platform/app/Runtime.h"
#include "platform/events/PointerHandlers.h"
#include "platform/render/Camera.h"
#include "platform/scene/SceneObject.h"

namespace Platform {
namespace {

// The nearest object, from `from` up its parents, with an active and enabled component handling H.
template <typename H>
SceneObject* HandlerObject(SceneObject* from) {
    for (SceneObject* o = from; o; o = o->Parent())
        for (const auto& c : o->Components())
            if (c->IsActiveAndEnabled() && dynamic_cast<H*>(c.get())) return o;
    return nullptr;
}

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
    if (EventSystem* existing = Of(runtime)) return *existing;
    return runtime.AddModule(std::make_unique<EventSystem>(runtime));
}

EventSystem* EventSystem::Of(const Runtime& runtime) {
    return runtime.GetModule<EventSystem>();
}

float EventSystem::DragThresholdPixels() const {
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
    queue_.push_back({InputKind::CancelAll, 0, {}});
}

// --- state

EventSystem::PointerState* EventSystem::Find(int pointerId) {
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
            Vec2 at = std::isnan(input.position.x) ? p->data.position : input.position;
            Release(input.pointerId, at, false);
            break;
        }
        case InputKind::Cancel:
            if (const auto* p = Find(input.pointerId)) Release(input.pointerId, p->data.position, true);
            break;
        case InputKind::CancelAll:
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
    std::uint64_t at = generation;
    std::vector<Component*> handlers;
    for (const auto& c : target->Components())
        if (dynamic_cast<H*>(c.get())) handlers.push_back(c.get());
    for (Component* c : handlers) {
        if (generation != at) return;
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
    pointers_.push_back(p);
    PointerEventData e = p.data;
    Execute<IPointerDownHandler>(e.pressedObject, e, &IPointerDownHandler::OnPointerDown, generation_);
}

void EventSystem::Move(int pointerId, Vec2 position) {
    PointerState* p = Find(pointerId);
    if (!p || position == p->data.position) return;
    p->data.delta = position - p->data.position;
    p->data.position = position;
    SceneObject* pressed = p->data.pressedObject;
    if (!pressed) return;
    if (!CheckExit(*p)) return;
    p = Find(pointerId);
    if (!p) return;

    if (!p->data.dragging) {
        float threshold = DragThresholdPixels();
        if ((position - p->data.pressPosition).SqrLength() <= threshold * threshold) return;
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
    if (!target) return true;
    PointerHit hit = raycaster_.Raycast(p.data.position);
    bool over = hit && IsSameOrBelow(hit.object, target);
    bool left = p.over && !over;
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

// --- SDL

Vec2 EventSystem::MouseToScreen(std::uint32_t windowId, int x, int y) const {
    float width = static_cast<float>(runtime_.ScreenWidth()),
          height = static_cast<float>(runtime_.ScreenHeight());
    float windowWidth = width, windowHeight = height;
    if (SDL_Window* window = SDL_GetWindowFromID(windowId)) {
        int w = 0, h = 0;
        SDL_GetWindowSize(window, &w, &h);
        if (w > 0 && h > 0) {
            windowWidth = static_cast<float>(w);
            windowHeight = static_cast<float>(h);
        }
    }
    // Window coordinates run down from the top left; screen pixels up from the bottom left. The point is
    // the centre of the pixel under the mouse.
    float sx = width / windowWidth, sy = height / windowHeight;
    return {(static_cast<float>(x) + 0.5f) * sx, height - (static_cast<float>(y) + 0.5f) * sy};
}

Vec2 EventSystem::TouchToScreen(float x, float y) const {
    return {x * static_cast<float>(runtime_.ScreenWidth()),
            (1 - y) * static_cast<float>(runtime_.ScreenHeight())};
}

int EventSystem::FingerPointer(std::int64_t touchId, std::int64_t fingerId, bool down) {
    for (const Finger& f : fingers_)
        if (f.touchId == touchId && f.fingerId == fingerId) return f.pointerId;
    if (!down) return -2;
    int id = 0;
    while (std::any_of(fingers_.begin(), fingers_.end(), [id](const Finger& f) { return f.pointerId == id; }))
        ++id;
    fingers_.push_back({touchId, fingerId, id});
    return id;
}

void EventSystem::ForgetFinger(int pointerId) {
    std::erase_if(fingers_, [pointerId](const Finger& f) { return f.pointerId == pointerId; });
}

bool EventSystem::HandleSdlEvent(const SDL_Event& event) {
    switch (event.type) {
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: {
            const auto& b = event.button;
            // Touches also arrive as mouse events; they are taken as touches.
            if (b.which == SDL_TOUCH_MOUSEID || b.button != SDL_BUTTON_LEFT)
                return b.which != SDL_TOUCH_MOUSEID;
            Vec2 at = MouseToScreen(b.windowID, b.x, b.y);
            if (event.type == SDL_MOUSEBUTTONDOWN) {
                InjectPress(PointerEventData::MousePointerId, at);
            } else {
                InjectRelease(PointerEventData::MousePointerId, at);
            }
            return true;
        }
        case SDL_MOUSEMOTION: {
            const auto& m = event.motion;
            if (m.which == SDL_TOUCH_MOUSEID) return false;
            if (m.state & SDL_BUTTON_LMASK)
                InjectMove(PointerEventData::MousePointerId, MouseToScreen(m.windowID, m.x, m.y));
            return true;
        }
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: {
            const auto& t = event.tfinger;
            // Mouse input mirrored as touches would press twice.
            if (t.touchId == SDL_MOUSE_TOUCHID) return false;
            int id = FingerPointer(t.touchId, t.fingerId, event.type == SDL_FINGERDOWN);
            if (id < 0) return true;
            Vec2 at = TouchToScreen(t.x, t.y);
            if (event.type == SDL_FINGERDOWN) {
                InjectPress(id, at);
            } else if (event.type == SDL_FINGERMOTION) {
                InjectMove(id, at);
            } else {
                InjectRelease(id, at);
                ForgetFinger(id);
            }
            return true;
        }
        case SDL_WINDOWEVENT:
            if (event.window.event != SDL_WINDOWEVENT_FOCUS_LOST) return false;
            CancelAll();
            fingers_.clear();
            return true;
        case SDL_APP_WILLENTERBACKGROUND:
            CancelAll();
            fingers_.clear();
            return true;
        default:
            return false;
    }
}

}  // namespace Platform
