#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "engine/ZEngine.h"
#include "platform/app/SdlPointerInput.h"
#include "platform/math/Vec.h"
#include "platform/scene/Runtime.h"

namespace Platform {
class EventSystem;
class SceneObject;
class SdlBackend;
}  // namespace Platform

namespace Kiv {
class KivHudScrollSnap;
}

namespace PizzaApp::Autoplay {

// What a script sees of one launch of the app: its world, its engine and systems, and a finger. Taps
// and drags aim at the screen point of the object found in the scene and go in as the system's touch
// events at the window point over it, the same path a finger on the screen takes (through a letterbox
// too). A drag puts the finger down, moves it along its path a little every frame for as long as the
// drag lasts, and lifts it at the path's end.
class Session {
public:
    Session(Platform::Runtime& world, Platform::EventSystem& events, Platform::SdlBackend* backend);

    Platform::Runtime& World() const { return world_; }
    Platform::EventSystem& Events() const { return events_; }
    Platform::SdlBackend* Backend() const { return backend_; }
    const std::filesystem::path& DataFolder() const { return world_.Data().Folder(); }

    // The engine's first system that is a T; none without an engine or such a system.
    template <typename T>
    T* System() const {
        auto* engine = Zorvel::Core::ZEngine::Instance();
        return engine ? engine->GetSystem<T>(false) : nullptr;
    }
    // The first component of type T in the world, in hierarchy order.
    template <typename T>
    T* Find(bool includeInactive = false) const {
        return world_.FindComponent<T>(includeInactive);
    }

    // Where the object is on the screen, in pixels from the bottom left: the centre of a UI element, or
    // the centre of a sprite (else the object's position) seen through the main camera.
    // Puts a finger down on the object; it is lifted on the next frame. Empty on success, else why the
    // object cannot be tapped (not shown, off the screen, covered by something else).
    std::string Tap(const Platform::SceneObject& object);

    // Puts a finger down on the object and moves it through the world points `path` (reached evenly
    // over `seconds` of game time), then lifts it at the last point. Empty on success, else why not.
    std::string Drag(const Platform::SceneObject& object, const std::vector<Platform::Vec2>& path,
                     float seconds);
    // The same from a point of the world instead of an object (nothing has to be there).
    std::string DragFrom(Platform::Vec2 worldStart, const std::vector<Platform::Vec2>& path, float seconds);
    // Holds the object and stirs: from the press the finger goes onto the circle of `radius` around
    // `centre` and runs round it `turns` times, counter-clockwise, for `seconds`.
    std::string Stir(const Platform::SceneObject& object, Platform::Vec2 centre, float radius, float turns,
                     float seconds);
    // Holds the object and rubs it to and fro: to `from`, then `strokes` times over to `to` and back to
    // `from` (each way one stroke), for `seconds`.
    std::string Rub(const Platform::SceneObject& object, Platform::Vec2 from, Platform::Vec2 to, int strokes,
                    float seconds);
    // Swipes the strip so that it brings the next group (towards > 0) or the previous one into view: a
    // drag from the strip's middle along its axis, past its drag threshold and its snap threshold.
    std::string Swipe(const Kiv::KivHudScrollSnap& strip, int towards);

    // Called by the player after each frame: moves a dragging finger on, lifts a finger whose tap or
    // drag is over.
    void AfterFrame();
    bool FingerDown() const { return fingerDown_; }

    // A remark the player prints with the step once it has happened.
    const std::string& Note() const { return note_; }
    void SetNote(std::string note) { note_ = std::move(note); }

    // Game time since the current step began.
    float StepTime() const { return stepTime_; }
    void StartStep() { stepTime_ = 0; }
    void AddTime(float dt) { stepTime_ += dt; }

    // Where a world point is on the screen through the main camera; none without a camera.
    std::optional<Platform::Vec2> ScreenPointOfWorld(Platform::Vec2 world) const;

private:
    // Empty when a finger may go down at `at` on the object (or anywhere, without one), else why not.
    std::string CheckReachable(const Platform::SceneObject* object, std::optional<Platform::Vec2> at) const;
    std::string StartDrag(Platform::Vec2 screenStart, const std::vector<Platform::Vec2>& path, float seconds);
    Platform::Vec2 PathPoint(float t) const;
    // The finger going down, moving or coming up at a screen point.
    void Finger(std::uint32_t touchEvent, Platform::Vec2 screenPoint);

    Platform::Runtime& world_;
    Platform::EventSystem& events_;
    Platform::SdlBackend* backend_;
    Platform::SdlPointerInput touches_;
    bool fingerDown_ = false;
    bool liftNext_ = false;
    Platform::Vec2 fingerAt_{};
    // The drag under way: screen points reached evenly over dragSeconds_.
    std::vector<Platform::Vec2> dragPath_;
    float dragSeconds_ = 0;
    float dragTime_ = 0;
    float stepTime_ = 0;
    std::string note_;
};

// "/Canvas/Play" of an object, for messages.
std::string Describe(const Platform::SceneObject* object);

}  // namespace PizzaApp::Autoplay
