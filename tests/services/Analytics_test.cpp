/*
 * Checks how analytics events are named, which handler gets them and when they reach the service.
 * A call to the system becomes a name such as Menu_tap_rate_us, goes to the first handler and,
 * where that is the provider, on to the analytics service once it has reported itself available.
 * The recording handler and the scripted service note what arrives as text. Handlers are added as
 * children of the system's object before InitSystem is called.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "platform/services/AnalyticsService.h"
#include "platform/support/TestWorld.h"
#include "services/KPAnalyticsSystem.h"
#include "services/KivAnalyticsProvider.h"

namespace {

using Strings = std::vector<std::string>;

// A handler that notes what it is told.
class RecordingHandler : public Platform::Component, public Kiv::IAnalyticsHandler {
    PLATFORM_COMPONENT(RecordingHandler, Platform::Component)

    void InitAnalytics() override { ++inits; }
    void SendEvent(std::string_view ev) override { events.emplace_back(ev); }
    void SendEvent(std::string_view name, std::string_view p, std::string_view v) override {
        events.push_back(std::string(name) + "(" + std::string(p) + "=" + std::string(v) + ")");
    }
    int inits = 0;
    Strings events;
};

// An analytics service whose readiness check the test completes, from whatever thread it likes.
class ScriptedService : public Platform::AnalyticsService {
public:
    // Holds the callback back instead of answering, so the provider stays unready for as long as
    // the test wants.
    void CheckAndFixDependencies(Completion done) override { pending = std::move(done); }
    void LogEvent(std::string_view name) override { logged.emplace_back(name); }
    void LogEvent(std::string_view name, std::string_view p, std::string_view v) override {
        logged.push_back(std::string(name) + "(" + std::string(p) + "=" + std::string(v) + ")");
    }
    // Joins before it returns, so the callback has run to its end by then and the test can read
    // the results without a race. CheckAndFixDependencies must have been called first, since it is
    // what fills pending.
    void CompleteOnAnotherThread(Platform::AnalyticsStatus status) {
        std::thread([this, status] { pending(status); }).join();
    }
    Completion pending;
    Strings logged;
};

class Analytics : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(world->LoadSceneNow("Menu")); }

    // The object outlives scene changes, and so do the handlers placed under it; otherwise loading
    // Game would take the system away in mid-test.
    Kiv::KPAnalyticsSystem& MakeSystem() {
        Platform::SceneObject& o = world->CreateObject("Analytics");
        world->KeepAcrossSceneLoads(&o);
        return o.AddComponent<Kiv::KPAnalyticsSystem>();
    }
    template <typename H>
    H& AddHandler(Kiv::KivAnalyticsSystem& system, bool active = true) {
        Platform::SceneObject& o = world->CreateObject("Handler", &system.Object());
        // Set before the component is added, so a handler asked for as inactive is never on an
        // active object.
        o.SetActive(active);
        return o.AddComponent<H>();
    }

    TestSupport::TestWorld world{{"tests/services/fixtures"}};
};

TEST_F(Analytics, NamesEachEventAfterTheSceneActiveAtTheTimeOfTheCall) {
    auto& system = MakeSystem();
    auto& handler = AddHandler<RecordingHandler>(system);
    system.InitSystem();
    struct Case {
        const char* scene;
        const char* key;  // none: a tap event
        const char* value;
        const char* name;
    } cases[] = {
        {"Menu", nullptr, "rate_us", "Menu_tap_rate_us"},
        {"Menu", nullptr, "more_games_burger", "Menu_tap_more_games_burger"},
        {"Game", nullptr, "doughingred_cocoa", "Game_tap_doughingred_cocoa"},
        {"Game", nullptr, "topping_olive", "Game_tap_topping_olive"},
        {"Game", "page", "baking", "Game_page_baking"},
    };
    // Compared once after the loop, which checks the order and the number of events as well as
    // their names.
    Strings expected;
    for (const Case& c : cases) {
        if (world->ActiveSceneName() != c.scene) {
            ASSERT_TRUE(world->LoadSceneNow(c.scene));
        }
        if (c.key) {
            system.SendEvent(c.key, c.value);
        } else {
            system.SendTapEvent(c.value);
        }
        expected.push_back(c.name);
    }
    EXPECT_EQ(handler.events, expected);

    // Sent just before a scene change, an event still names the old scene.
    handler.events.clear();
    // LoadScene leaves the change to the next frame, unlike LoadSceneNow, so the same call gives
    // Game_ before that frame and Menu_ after it.
    world->LoadScene("Menu");
    system.SendTapEvent(Kiv::KivAnalyticsSystem::RateUsEv);
    world.Frames(1);
    system.SendTapEvent(Kiv::KivAnalyticsSystem::RateUsEv);
    EXPECT_EQ(handler.events, (Strings{"Game_tap_rate_us", "Menu_tap_rate_us"}));
}

TEST_F(Analytics, InitialisesEveryHandlerButSendsOnlyToTheFirst) {
    auto& system = MakeSystem();
    // Created first and inactive: it must still be the one that receives, ahead of the active
    // handlers.
    auto& first = AddHandler<RecordingHandler>(system, false);
    auto& provider = AddHandler<Kiv::KivAnalyticsProvider>(system);
    auto& second = AddHandler<RecordingHandler>(system);
    // In place before InitSystem, because initialising the provider starts the service's readiness
    // check.
    world->AddModule(std::make_unique<ScriptedService>());
    system.InitSystem();
    EXPECT_EQ(first.inits, 1) << "inactive handlers count";
    EXPECT_EQ(second.inits, 1);
    EXPECT_EQ(system.GetFirst(), &first);
    EXPECT_EQ(system.GetHandler<Kiv::KivAnalyticsProvider>(), &provider);
    system.SendTapEvent("rate_us");
    EXPECT_EQ(first.events, Strings{"Menu_tap_rate_us"});
    EXPECT_TRUE(second.events.empty());

    // Without handlers the event goes nowhere and nothing breaks.
    auto& lonely = MakeSystem();
    lonely.InitSystem();
    EXPECT_EQ(lonely.GetFirst(), nullptr);
    EXPECT_EQ(lonely.GetHandler<RecordingHandler>(false), nullptr);
    lonely.SendTapEvent("rate_us");
}

TEST_F(Analytics, TheProviderDropsEventsUntilTheServiceReportsItselfAvailable) {
    struct Case {
        Platform::AnalyticsStatus status;
        Strings logged;
        std::size_t warnings;
    } cases[] = {
        {Platform::AnalyticsStatus::Available, {"after", "after(tap=play)"}, 0},
        {Platform::AnalyticsStatus::UnavailableMissing, {}, 1},
    };
    for (const Case& c : cases) {
        // A world of its own for each case: its constructor clears the shared log, so the warning
        // count below starts at zero.
        TestSupport::TestWorld w{{"tests/services/fixtures"}};
        auto& service = w->AddModule(std::make_unique<ScriptedService>());
        auto& provider = w->CreateObject("Provider").AddComponent<Kiv::KivAnalyticsProvider>();
        provider.InitAnalytics();
        provider.SendEvent("before");
        EXPECT_FALSE(provider.IsReady());
        service.CompleteOnAnotherThread(c.status);
        EXPECT_EQ(provider.IsReady(), c.status == Platform::AnalyticsStatus::Available);
        provider.SendEvent("after");
        provider.SendEvent("after", "tap", "play");
        EXPECT_EQ(service.logged, c.logged) << "an event sent before readiness is never sent later";
        EXPECT_EQ(Platform::Log::Messages().size(), c.warnings);
        if (c.warnings) {
            EXPECT_NE(Platform::Log::Messages().front().find("unavailable (missing)"), std::string::npos);
        }
    }
}

TEST_F(Analytics, WithTheDefaultServiceEventsEndUpInTheDataFolderOnly) {
    auto& system = MakeSystem();
    auto& provider = AddHandler<Kiv::KivAnalyticsProvider>(system);
    system.InitSystem();
    // The default service answers by itself, without frames. The wait is at least 500 times 2 ms,
    // one second, before the test gives up.
    for (int i = 0; i < 500 && !provider.IsReady(); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    ASSERT_TRUE(provider.IsReady());
    system.SendTapEvent("rate_us");
    std::ifstream in(world.DataFolder() / std::string(Platform::DeviceAnalytics::FileName));
    std::string line;
    ASSERT_TRUE(std::getline(in, line));
    // rfind at position 0 tests for a prefix; the time itself differs from run to run, so the
    // comparison stops at its opening quote.
    EXPECT_EQ(line.rfind("{\"name\":\"Menu_tap_rate_us\",\"time\":\"", 0), 0u) << line;
}

}  // namespace
