#pragma once

#include <string>
#include <utility>
#include <vector>

#include "audio/ZAudioSystem.h"
#include "audio/ZSfxManager.h"
#include "audio/ZSound.h"
#include "engine/ScreenUtils.h"
#include "engine/ZEngine.h"
#include "platform/events/EventSystem.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/support/TestWorld.h"
#include "services/IAnalyticsHandler.h"

namespace ServicesTest {

// Notes every analytics event it is handed (a test's analytics prefab has it as its handler).
class RecordingAnalytics : public Platform::Component, public Kiv::IAnalyticsHandler {
    PLATFORM_COMPONENT(RecordingAnalytics, Platform::Component)

    void InitAnalytics() override {}
    void SendEvent(std::string_view ev) override { events.emplace_back(ev); }
    void SendEvent(std::string_view name, std::string_view, std::string_view) override {
        events.emplace_back(name);
    }

    std::vector<std::string> events;
};

// A headless world over a test folder's fixtures and the game's assets, started with an engine scene,
// played by one finger as a child plays: presses, moves and releases a frame each, taps on objects.
class PlayerWorld {
public:
    PlayerWorld(std::vector<std::string> folders, const std::string& engineScene)
        : world(WithRecorder(std::move(folders)), true), events(Platform::EventSystem::Install(*world)) {
        world->LoadSceneNow(engineScene);
    }

    // Loads a scene after the engine scene; false when it fails.
    bool Load(const std::string& scene) { return world->LoadSceneNow(scene); }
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
    static Platform::Vec2 ScreenPointOf(const Platform::SceneObject& object) {
        return Zorvel::ScreenUtils::ScreenPointOf(object).value_or(Platform::Vec2{});
    }
    void Press(Platform::Vec2 at) {
        events.InjectPress(Finger, at);
        Frames(1);
    }
    void MoveTo(Platform::Vec2 at) {
        events.InjectMove(Finger, at);
        Frames(1);
    }
    void Release(Platform::Vec2 at) {
        events.InjectRelease(Finger, at);
        Frames(1);
    }
    // A press and a release on the object, a frame each.
    void Tap(const Platform::SceneObject& object) {
        Platform::Vec2 at = ScreenPointOf(object);
        Press(at);
        Release(at);
    }

    // How many sound-effect channels play the clip now.
    static int Playing(const std::string& clip) {
        auto* audio = Zorvel::Core::ZEngine::Instance()->GetSystem<Zorvel::Audio::ZAudioSystem>();
        int count = 0;
        for (Zorvel::Audio::ZSound* channel :
             audio->GetManager<Zorvel::Audio::ZSfxManager>()->CurrentPlaying())
            if (channel->AudioName() == clip) ++count;
        return count;
    }
    static std::vector<std::string> AnalyticsEvents() {
        auto* recorder = Platform::Runtime::Current()->FindComponent<RecordingAnalytics>(true);
        return recorder ? recorder->events : std::vector<std::string>{};
    }

    TestSupport::TestWorld world;
    Platform::EventSystem& events;

private:
    static constexpr int Finger = 0;
    static std::vector<std::string> WithRecorder(std::vector<std::string> folders) {
        Platform::ComponentRegistry::Global().Add<RecordingAnalytics>();
        return folders;
    }
};

}  // namespace ServicesTest
