#pragma once

#include <cstdint>
#include <vector>

#include "platform/math/Vec.h"

union SDL_Event;

namespace Platform {

class EventSystem;
class Runtime;

// Turns the window's SDL mouse, touch and focus events into the event system's pointer input: the left
// mouse button is one pointer, each finger another (numbered when it goes down, the lowest free number
// first), touches mirrored as the mouse and the mouse mirrored as touches are dropped, and losing focus
// or going to the background cancels every press.
class SdlPointerInput {
public:
    SdlPointerInput(Runtime& runtime, EventSystem& events);

    // Answers whether the event was one of these.
    bool Handle(const SDL_Event& event);

private:
    struct Finger {
        std::int64_t touchId;
        std::int64_t fingerId;
        int pointerId;
    };

    bool HandleMouseButton(const SDL_Event& event);
    bool HandleFinger(const SDL_Event& event);
    void CancelAll();
    Vec2 MouseToScreen(std::uint32_t windowId, int x, int y) const;
    Vec2 TouchToScreen(float x, float y) const;
    // The pointer id of a finger, numbered when it goes down; -2 for a finger not known.
    int FingerPointer(std::int64_t touchId, std::int64_t fingerId, bool down);
    void ForgetFinger(int pointerId);

    Runtime& runtime_;
    EventSystem& events_;
    std::vector<Finger> fingers_;
};

}  // namespace Platform
