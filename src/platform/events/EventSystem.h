#pragma once

#include <cstdint>
#include <vector>

#include "platform/events/PointerEventData.h"
#include "platform/events/PointerRaycaster.h"
#include "platform/scene/RuntimeModule.h"

namespace Platform {

class Runtime;
struct Scene;

// The one event system of a runtime: it turns pointer input (from the window's mouse and touch, see
// SdlPointerInput, or injected by tests and the automatic player) into pointer events for the objects under
// the pointer. Input is queued as it comes and dispatched at the start of the next frame, before the
// components' updates, in arrival order.
//
// A press goes to what the raycaster finds on top (UI above the world); the release, drags and the end of
// a drag go to the object that got the press, wherever the pointer is by then; a click needs the release
// over the same handling object; a press becomes a drag once the pointer has moved more than the drag
// threshold from where it went down; an object that asks to know is told each time the pointer that
// pressed it moves off it. Every pointer is tracked on its own, so several fingers can press,
// drag and release different objects at once.
class EventSystem : public RuntimeModule {
public:
    explicit EventSystem(Runtime& runtime);
    ~EventSystem() override;
    EventSystem(const EventSystem&) = delete;
    EventSystem& operator=(const EventSystem&) = delete;

    // The runtime's event system, added to it when it has none.
    static EventSystem& Install(Runtime& runtime);
    // The runtime's event system; none when it has none.
    static EventSystem* Of(const Runtime& runtime);

    // Drag threshold in pixels on a 160 dpi screen; scaled by the screen's dots per inch.
    float dragThreshold = 10;
    float DragThresholdPixels() const;

    // --- input (screen pixels from the bottom-left corner)
    void InjectPress(int pointerId, Vec2 screenPos);
    void InjectMove(int pointerId, Vec2 screenPos);
    void InjectRelease(int pointerId, Vec2 screenPos);
    // Releases where the pointer was last seen.
    void InjectRelease(int pointerId);
    // Ends a press without a click (a touch the system took away, a window that lost focus).
    void InjectCancel(int pointerId);
    void CancelAll();

    // --- state
    bool IsPointerDown(int pointerId) const;
    // The pointers down now.
    std::vector<int> PointersDown() const;
    // What handlers last saw of that pointer; none when it is not down.
    const PointerEventData* Pointer(int pointerId) const;
    bool HasPendingInput() const { return !queue_.empty(); }

    PointerRaycaster& Raycaster() { return raycaster_; }

    void BeforeUpdate(float dt) override;

private:
    enum class InputKind { Press, Move, Release, Cancel, CancelAll };
    struct Input {
        InputKind kind;
        int pointerId;
        Vec2 position;
    };
    struct PointerState {
        PointerEventData data;
        bool down = false;
        // Over the object that handles exits for the press (when one does).
        bool over = true;
    };

    void Dispatch(const Input& input);
    void Press(int pointerId, Vec2 position);
    void Move(int pointerId, Vec2 position);
    // Tells the pressed object's exit handler when the pointer has just left it; false when a scene
    // load took the objects away meanwhile.
    bool CheckExit(PointerState& p);
    void Release(int pointerId, Vec2 position, bool cancelled);
    PointerState* Find(int pointerId);
    const PointerState* Find(int pointerId) const;
    void Forget(int pointerId);
    // Forgets the objects of pointers that are no longer in the world (only the objects that survive
    // scene loads count when `survivorsOnly`).
    void DropVanishedObjects(bool survivorsOnly);
    void OnSceneLoaded(const Scene& scene);

    Runtime& runtime_;
    PointerRaycaster raycaster_;
    std::vector<Input> queue_;
    std::vector<Input> dispatching_;
    std::vector<PointerState> pointers_;
    // Bumped whenever the objects that pointers hold may have gone (a scene load during dispatch).
    std::uint64_t generation_ = 0;
};

}  // namespace Platform
