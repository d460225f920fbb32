#pragma once

#include <array>
#include <string_view>
#include <vector>

#include "platform/core/CallbackList.h"
#include "platform/events/PointerHandlers.h"
#include "platform/scene/Component.h"

namespace Platform {

enum class EventTriggerType { PointerDown, PointerUp, PointerClick, BeginDrag, Drag, EndDrag };

template <>
struct EnumNames<EventTriggerType> {
    static constexpr std::array<std::string_view, 6> names{"PointerDown", "PointerUp", "PointerClick",
                                                           "BeginDrag",   "Drag",      "EndDrag"};
};

using PointerCallbacks = CallbackList<const PointerEventData&>;

// Hands the pointer events of its object to callbacks listed per event type. It handles every kind of
// pointer event, so none of them goes on to a parent, whether or not an entry lists it.
class EventTrigger : public Component,
                     public IPointerDownHandler,
                     public IPointerUpHandler,
                     public IPointerClickHandler,
                     public IBeginDragHandler,
                     public IDragHandler,
                     public IEndDragHandler {
    PLATFORM_COMPONENT(EventTrigger, Component)

    struct Entry {
        EventTriggerType eventID = EventTriggerType::PointerClick;
        PointerCallbacks callback;
    };

    // Raised in list order; several entries may name the same type.
    std::vector<Entry> triggers;

    // The first entry of that type; none when there is none.
    Entry* Find(EventTriggerType type);
    // The first entry of that type, added at the end when missing.
    Entry& Get(EventTriggerType type);

    void OnPointerDown(const PointerEventData& e) override { Raise(EventTriggerType::PointerDown, e); }
    void OnPointerUp(const PointerEventData& e) override { Raise(EventTriggerType::PointerUp, e); }
    void OnPointerClick(const PointerEventData& e) override { Raise(EventTriggerType::PointerClick, e); }
    void OnBeginDrag(const PointerEventData& e) override { Raise(EventTriggerType::BeginDrag, e); }
    void OnDrag(const PointerEventData& e) override { Raise(EventTriggerType::Drag, e); }
    void OnEndDrag(const PointerEventData& e) override { Raise(EventTriggerType::EndDrag, e); }

private:
    void Raise(EventTriggerType type, const PointerEventData& e);
};

}  // namespace Platform
