/*
 * SDL mouse, finger and window events become presses, moves and releases in the EventSystem.
 * Handle sorts each event by type and passes buttons and fingers to their own handlers, which turn
 * the position into screen pixels before injecting it. Both kinds of position meet in
 * TouchToScreen, the mouse's after being scaled to a fraction of the window. The list of fingers
 * that are down ties a finger's press to its later moves and release, so CancelAll empties it
 * together with the event system's presses.
 */
#include "platform/app/SdlPointerInput.h"

#include <SDL.h>

#include <algorithm>

#include "platform/events/EventSystem.h"
#include "platform/events/PointerEventData.h"
#include "platform/scene/Runtime.h"

namespace Platform {

SdlPointerInput::SdlPointerInput(Runtime& runtime, EventSystem& events)
    : runtime_(runtime), events_(events) {}

bool SdlPointerInput::Handle(const SDL_Event& event) {
    switch (event.type) {
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            return HandleMouseButton(event);
        case SDL_MOUSEMOTION: {
            const auto& m = event.motion;
            if (m.which == SDL_TOUCH_MOUSEID) return false;
            // Only a drag is passed on; a move without the left button counts as handled but
            // injects nothing.
            if (m.state & SDL_BUTTON_LMASK)
                events_.InjectMove(PointerEventData::MousePointerId, MouseToScreen(m.windowID, m.x, m.y));
            return true;
        }
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP:
            return HandleFinger(event);
        case SDL_WINDOWEVENT:
            if (event.window.event != SDL_WINDOWEVENT_FOCUS_LOST) return false;
            CancelAll();
            return true;
        case SDL_APP_WILLENTERBACKGROUND:
            CancelAll();
            return true;
        default:
            return false;
    }
}

bool SdlPointerInput::HandleMouseButton(const SDL_Event& event) {
    // Other buttons of a real mouse answer true, handled without any effect.
    const auto& b = event.button;
    // Touches also arrive as mouse events; they are taken as touches.
    if (b.which == SDL_TOUCH_MOUSEID || b.button != SDL_BUTTON_LEFT) return b.which != SDL_TOUCH_MOUSEID;
    Vec2 at = MouseToScreen(b.windowID, b.x, b.y);
    if (event.type == SDL_MOUSEBUTTONDOWN) {
        events_.InjectPress(PointerEventData::MousePointerId, at);
    } else {
        events_.InjectRelease(PointerEventData::MousePointerId, at);
    }
    return true;
}

bool SdlPointerInput::HandleFinger(const SDL_Event& event) {
    const auto& t = event.tfinger;
    // Mouse input mirrored as touches would press twice.
    if (t.touchId == SDL_MOUSE_TOUCHID) return false;
    int id = FingerPointer(t.touchId, t.fingerId, event.type == SDL_FINGERDOWN);
    // A move or lift of a finger whose press was not seen, or was dropped by CancelAll, ends here:
    // handled, with nothing injected.
    if (id < 0) return true;
    Vec2 at = TouchToScreen(t.x, t.y);
    if (event.type == SDL_FINGERDOWN) {
        events_.InjectPress(id, at);
    } else if (event.type == SDL_FINGERMOTION) {
        events_.InjectMove(id, at);
    } else {
        events_.InjectRelease(id, at);
        // The number is freed only after the release has been injected under it; the next finger
        // down may then get it.
        ForgetFinger(id);
    }
    return true;
}

void SdlPointerInput::CancelAll() {
    events_.CancelAll();
    fingers_.clear();
}

Vec2 SdlPointerInput::MouseToScreen(std::uint32_t windowId, int x, int y) const {
    // The window's drawable pixels, which SDL's window coordinates may count in larger points.
    float windowWidth = static_cast<float>(runtime_.WindowWidth()),
          windowHeight = static_cast<float>(runtime_.WindowHeight());
    // Dividing by the window's size in the mouse's own units cancels the pixel density: x 100 in a
    // window 640 wide is 100.5 / 640, which on 1280 drawable pixels lands at 201. An unknown
    // window or an empty size falls back to the runtime's size.
    if (SDL_Window* window = SDL_GetWindowFromID(windowId)) {
        int w = 0, h = 0;
        SDL_GetWindowSize(window, &w, &h);
        if (w > 0 && h > 0) {
            windowWidth = static_cast<float>(w);
            windowHeight = static_cast<float>(h);
        }
    }
    // The point is the centre of the pixel under the mouse.
    return TouchToScreen((static_cast<float>(x) + 0.5f) / windowWidth,
                         (static_cast<float>(y) + 0.5f) / windowHeight);
}

Vec2 SdlPointerInput::TouchToScreen(float x, float y) const {
    // Window coordinates run down from the top left; screen pixels up from the bottom left, and the
    // screen may be a letterboxed part of the window.
    Vec2 window{x * static_cast<float>(runtime_.WindowWidth()),
                (1 - y) * static_cast<float>(runtime_.WindowHeight())};
    return runtime_.WindowToScreen(window);
}

int SdlPointerInput::FingerPointer(std::int64_t touchId, std::int64_t fingerId, bool down) {
    for (const Finger& f : fingers_)
        if (f.touchId == touchId && f.fingerId == fingerId) return f.pointerId;
    if (!down) return -2;
    // With 0 and 2 held, the next finger becomes 1.
    int id = 0;
    while (std::any_of(fingers_.begin(), fingers_.end(), [id](const Finger& f) { return f.pointerId == id; }))
        ++id;
    fingers_.push_back({touchId, fingerId, id});
    return id;
}

void SdlPointerInput::ForgetFinger(int pointerId) {
    std::erase_if(fingers_, [pointerId](const Finger& f) { return f.pointerId == pointerId; });
}

}  // namespace Platform
