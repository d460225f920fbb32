#pragma once

#include <memory>

#include "engine/CallbackList.h"
#include "input/SwipeEventData.h"
#include "platform/events/PointerEventData.h"

namespace Platform {
class EventTrigger;
class SceneObject;
enum class EventTriggerType;
}  // namespace Platform

namespace Zorvel::UI {

// The callback types of the gesture listeners.
using OnTap = Platform::Callback<Platform::Vec2>;
using OnStartSwipe = Platform::Callback<const SwipeEventData&>;
using OnSwiping = Platform::Callback<const SwipeEventData&>;
using OnEndSwipe = Platform::Callback<const SwipeEventData&>;
using OnStartPress = Platform::Callback<>;
using OnPressing = Platform::Callback<float>;
using OnEndPress = Platform::Callback<float>;

// Turns the pointer events of one scene object into taps, swipes and presses, through the object's event
// trigger (one is added when it has none). The owner calls UpdateHandler every frame so that a press can
// count its time. The handler may go before its object: what it left in the trigger then does nothing.
class CGestureHandler {
public:
    explicit CGestureHandler(Platform::SceneObject& gameObject);
    ~CGestureHandler();
    CGestureHandler(const CGestureHandler&) = delete;
    CGestureHandler& operator=(const CGestureHandler&) = delete;

    // Listens to clicks.
    CGestureHandler& SetTappable();
    // Listens to the begin, the steps and the end of drags.
    CGestureHandler& SetDraggable();
    // Listens to presses and releases.
    CGestureHandler& SetPressable();

    void UpdateHandler(float dt);

    bool IsSwiping() const { return m_isSwiping; }
    bool IsDown() const { return m_onDown; }
    Platform::EventTrigger* Trigger() const { return m_eventTrigger; }

    Platform::CallbackList<Platform::Vec2> OnTapListeners;
    Platform::CallbackList<const SwipeEventData&> OnStartSwipeListeners;
    Platform::CallbackList<const SwipeEventData&> OnSwipingListeners;
    Platform::CallbackList<const SwipeEventData&> OnEndSwipeListeners;
    Platform::CallbackList<> OnStartPressListeners;
    Platform::CallbackList<float> OnPressingListeners;
    Platform::CallbackList<float> OnEndPressListeners;

private:
    using Handler = void (CGestureHandler::*)(const Platform::PointerEventData&);
    void Listen(Platform::EventTriggerType eventType, const void* key, Handler handler);

    void Click(const Platform::PointerEventData& e);
    void BeginDrag(const Platform::PointerEventData& e);
    void Drag(const Platform::PointerEventData& e);
    void EndDrag(const Platform::PointerEventData& e);
    void Down(const Platform::PointerEventData& e);
    void Up(const Platform::PointerEventData& e);

    Platform::EventTrigger* m_eventTrigger = nullptr;
    bool m_isSwiping = false;
    bool m_onDown = false;
    float m_pressTime = 0;
    // What the trigger's callbacks reach the handler through; cleared when the handler goes.
    std::shared_ptr<CGestureHandler*> self_;
};

}  // namespace Zorvel::UI
