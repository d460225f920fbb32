#pragma once

#include <string>
#include <vector>

#include "platform/events/EventSystem.h"
#include "platform/support/TestWorld.h"
#include "services/IAnalyticsHandler.h"

namespace MenuTest {

// Notes every analytics event it is handed (the test analytics system has it as its first handler).
class RecordingHandler : public Platform::Component, public Kiv::IAnalyticsHandler {
    PLATFORM_COMPONENT(RecordingHandler, Platform::Component)

    void InitAnalytics() override {}
    void SendEvent(std::string_view ev) override { events.emplace_back(ev); }
    void SendEvent(std::string_view name, std::string_view, std::string_view) override {
        events.emplace_back(name);
    }

    std::vector<std::string> events;
};

// A headless world over this folder's fixtures and the game's own assets, started with the game's engine
// (its real system prefabs, with a recording analytics handler), and a finger.
class MenuWorld {
public:
    MenuWorld();

    // Loads a scene after the engine scene; false with the error when it fails.
    bool Load(const std::string& scene);
    void Frames(int count, float dt = 1.f / 60) { world.Frames(count, dt); }
    // Frames until the condition holds, at most `seconds` of game time; whether it came to hold.
    template <typename F>
    bool FramesUntil(F&& condition, float seconds) {
        for (float t = 0; t <= seconds; t += 1.f / 60) {
            if (condition()) return true;
            Frames(1);
        }
        return condition();
    }

    // The screen point of a sprite's centre (through the main camera) or of a UI element's centre.
    Platform::Vec2 ScreenPointOf(const Platform::SceneObject& object) const;
    void Press(Platform::Vec2 at);
    void Release(Platform::Vec2 at);
    // A press and a release on the object, a frame each.
    void Tap(const Platform::SceneObject& object);

    std::vector<std::string> AnalyticsEvents() const;
    // How many sound-effect channels play the clip now.
    int Playing(const std::string& clip) const;

    TestSupport::TestWorld world;
    Platform::EventSystem& events;
};

}  // namespace MenuTest
