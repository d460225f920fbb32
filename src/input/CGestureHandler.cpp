/*
 * Subscribes to an object's event trigger and turns the raw pointer events into tap, swipe and
 * press callbacks. The three Set methods choose which events are heard and can be chained; without
 * them no listener is raised by the pointer. Two flags carry state between events: one keeps
 * clicks during a swipe from counting as taps, the other lets UpdateHandler count time only while
 * the pointer is down.
 */
#include "input/CGestureHandler.h"

#include "platform/events/EventTrigger.h"
#include "platform/scene/SceneObject.h"

namespace Zorvel::UI {

using Platform::EventTriggerType;
using Platform::PointerEventData;

CGestureHandler::CGestureHandler(Platform::SceneObject& gameObject)
    : self_(std::make_shared<CGestureHandler*>(this)) {
    m_eventTrigger = gameObject.GetComponent<Platform::EventTrigger>();
    if (!m_eventTrigger) m_eventTrigger = &gameObject.AddComponent<Platform::EventTrigger>();
}

CGestureHandler::~CGestureHandler() {
    *self_ = nullptr;
}

void CGestureHandler::Listen(EventTriggerType eventType, const void* key, Handler handler) {
    // The trigger keeps the callback, so it holds a weak pointer and does not keep the shared slot
    // alive itself.
    std::weak_ptr<CGestureHandler*> weak = self_;
    // Keyed by a member of this handler, so that asking twice listens once.
    auto callback = Platform::PointerCallbacks::Entry::Keyed(key, [weak, handler](const PointerEventData& e) {
        auto self = weak.lock();
        if (self && *self) ((*self)->*handler)(e);
    });
    auto& entry = m_eventTrigger->Get(eventType);
    // Removing first drops an earlier callback with the same key. Each event type uses the address
    // of a different listener list as key, which is also distinct for each handler, so several
    // handlers can share one trigger.
    entry.callback.Remove(callback);
    entry.callback.Add(callback);
}

CGestureHandler& CGestureHandler::SetTappable() {
    Listen(EventTriggerType::PointerClick, &OnTapListeners, &CGestureHandler::Click);
    return *this;
}

CGestureHandler& CGestureHandler::SetDraggable() {
    // The three belong together: BeginDrag sets the swiping flag and EndDrag clears it, so hearing
    // only the first would block taps from then on.
    Listen(EventTriggerType::BeginDrag, &OnStartSwipeListeners, &CGestureHandler::BeginDrag);
    Listen(EventTriggerType::Drag, &OnSwipingListeners, &CGestureHandler::Drag);
    Listen(EventTriggerType::EndDrag, &OnEndSwipeListeners, &CGestureHandler::EndDrag);
    return *this;
}

CGestureHandler& CGestureHandler::SetPressable() {
    Listen(EventTriggerType::PointerUp, &OnEndPressListeners, &CGestureHandler::Up);
    Listen(EventTriggerType::PointerDown, &OnStartPressListeners, &CGestureHandler::Down);
    return *this;
}

void CGestureHandler::UpdateHandler(float dt) {
    if (!m_onDown) return;
    m_pressTime += dt;
    // Listeners get the time of this frame, not the total; the total goes to the end-press
    // listeners.
    OnPressingListeners.Raise(dt);
}

void CGestureHandler::Click(const PointerEventData& e) {
    // The flag falls only at the end of the drag, so a click that arrives before that is not a
    // tap.
    if (m_isSwiping) return;
    OnTapListeners.Raise(e.position);
}

void CGestureHandler::BeginDrag(const PointerEventData& e) {
    // Set before the listeners run, so IsSwiping is already true for them.
    m_isSwiping = true;
    OnStartSwipeListeners.Raise(SwipeEventData(e.delta, e.position));
}

void CGestureHandler::Drag(const PointerEventData& e) {
    OnSwipingListeners.Raise(SwipeEventData(e.delta, e.position));
}

void CGestureHandler::EndDrag(const PointerEventData& e) {
    OnEndSwipeListeners.Raise(SwipeEventData(e.delta, e.position));
    // Cleared last, so the end-swipe listeners still see IsSwiping as true.
    m_isSwiping = false;
}

void CGestureHandler::Down(const PointerEventData&) {
    m_onDown = true;
    OnStartPressListeners.Raise();
}

void CGestureHandler::Up(const PointerEventData&) {
    m_onDown = false;
    if (OnEndPressListeners.Empty()) return;
    OnEndPressListeners.Raise(m_pressTime);
    m_pressTime = 0;
}

}  // namespace Zorvel::UI
