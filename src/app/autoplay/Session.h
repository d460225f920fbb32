#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "engine/ZEngine.h"
#include "platform/math/Vec.h"
#include "platform/scene/Runtime.h"

namespace Platform {
class EventSystem;
class SceneObject;
class SdlBackend;
}  // namespace Platform

namespace PizzaApp::Autoplay {

// What a script sees of one launch of the app: its world, its engine and systems, and a finger. Taps
// go through the event system's injected input, the same path a finger on the screen takes, at the
// screen point of the object found in the scene.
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
    // Called by the player after each frame: lifts a finger put down in the frame before.
    void AfterFrame();
    bool FingerDown() const { return fingerDown_; }

    // A remark the player prints with the step once it has happened.
    const std::string& Note() const { return note_; }
    void SetNote(std::string note) { note_ = std::move(note); }

    // Game time since the current step began.
    float StepTime() const { return stepTime_; }
    void StartStep() { stepTime_ = 0; }
    void AddTime(float dt) { stepTime_ += dt; }

private:
    Platform::Runtime& world_;
    Platform::EventSystem& events_;
    Platform::SdlBackend* backend_;
    bool fingerDown_ = false;
    bool liftNext_ = false;
    Platform::Vec2 fingerAt_{};
    float stepTime_ = 0;
    std::string note_;
};

// "/Canvas/Play" of an object, for messages.
std::string Describe(const Platform::SceneObject* object);

}  // namespace PizzaApp::Autoplay
