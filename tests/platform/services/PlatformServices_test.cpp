/*
 * Exercises the address opener with its grown-up check, the analytics log and the review flow,
 * with a TestWorld in each test. Opener tests use FakeGate, which holds the opener's callback
 * until the test passes or drops it, and then compare the recorded addresses. Analytics tests wait
 * for a callback from another thread and read the written file back as JSON. Review tests step
 * frames, because each request completes at the end of one.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <fstream>
#include <nlohmann/json.hpp>
#include <thread>
#include <utility>

#include "platform/app/UrlOpener.h"
#include "platform/services/AnalyticsService.h"
#include "platform/services/ReviewService.h"
#include "platform/support/TestWorld.h"

namespace {

namespace fs = std::filesystem;
using Platform::UrlOpenResult;
using Strings = std::vector<std::string>;

// A grown-up check that the test passes or closes by hand.
struct FakeGate : Platform::UrlGate {
    // Only stores the callback, so the address stays unopened until Pass; asked counts the times
    // the check was shown.
    void Ask(std::function<void()> passed) override {
        ++asked;
        pending = std::move(passed);
    }
    bool IsAsking() const override { return pending != nullptr; }
    // Empties pending before the callback runs, so IsAsking is already false inside it and a new
    // Ask made there is not wiped afterwards. Needs a pending check: calling an empty
    // std::function throws.
    void Pass() { std::exchange(pending, nullptr)(); }
    // Drops the callback uncalled, which is how a dismissed check looks to the opener.
    void Close() { pending = nullptr; }

    int asked = 0;
    std::function<void()> pending;
};

TEST(UrlOpener, WithTheCheckOnAnAddressOpensOnlyOnceItsCheckIsPassedAndIsTheOneAskedFor) {
    TestSupport::TestWorld world;
    Platform::UrlOpener& opener = Platform::UrlOpener::Of(*world);
    ASSERT_TRUE(opener.IsGateOn()) << "on unless switched off";
    FakeGate gate;
    opener.SetGate(&gate);

    EXPECT_EQ(opener.Open("https://store.example/pizza"), UrlOpenResult::Checking);
    EXPECT_TRUE(opener.IsChecking());
    EXPECT_EQ(opener.Open("https://store.example/other"), UrlOpenResult::Ignored) << "one check at a time";
    world.Frames(30);
    EXPECT_TRUE(opener.Opened().empty()) << "a tap alone opens nothing";
    gate.Pass();
    EXPECT_EQ(opener.Opened(), Strings{"https://store.example/pizza"});
    EXPECT_FALSE(opener.IsChecking());

    // A closed check opens nothing, and the next tap asks again.
    EXPECT_EQ(opener.Open("https://example.org/privacy"), UrlOpenResult::Checking);
    gate.Close();
    EXPECT_EQ(opener.Opened().size(), 1u);
    EXPECT_EQ(opener.Open("https://example.org/privacy"), UrlOpenResult::Checking);
    // One for the pizza address and two for the privacy page; the ignored second address never
    // reached the gate.
    EXPECT_EQ(gate.asked, 3);
}

TEST(UrlOpener, TheSameAddressWithinTwoSecondsOfOpeningIsIgnoredWithTheCheckOnOrOff) {
    for (bool gateOn : {false, true}) {
        // A new world each round, so that neither the opened addresses nor the elapsed time carry
        // over from the round before.
        TestSupport::TestWorld world;
        Platform::UrlOpener& opener = Platform::UrlOpener::Of(*world);
        FakeGate gate;
        opener.SetGate(&gate);
        opener.SetGateOn(gateOn);
        // Passes a shown check at once, so the address opens in the same frame in both modes; the
        // result returned is still the one Open gave.
        auto open = [&](const char* url) {
            UrlOpenResult result = opener.Open(url);
            if (result == UrlOpenResult::Checking) gate.Pass();
            return result;
        };
        const UrlOpenResult opens = gateOn ? UrlOpenResult::Checking : UrlOpenResult::Opened;
        EXPECT_EQ(open("https://store.example/pizza"), opens);
        // Five quick taps: one opening.
        for (int tap = 0; tap < 4; ++tap) {
            world.Frames(6);
            EXPECT_EQ(open("https://store.example/pizza"), UrlOpenResult::Ignored) << tap;
        }
        // The pizza address must stay held back after this one opens, so remembering only the
        // latest address would not do.
        EXPECT_EQ(open("https://store.example/cupcake"), opens) << "another address is not held back";
        world.Frames(90);  // 1.9 s after the first opening in all
        EXPECT_EQ(open("https://store.example/pizza"), UrlOpenResult::Ignored);
        // 24 + 90 + 7 = 121 frames, just over two seconds from the first opening. The last ignored
        // tap was 7 frames ago, so ignored taps do not start the two seconds again.
        world.Frames(7);
        EXPECT_EQ(open("https://store.example/pizza"), opens) << "two seconds later it opens again";
        EXPECT_EQ(opener.Opened(), (Strings{"https://store.example/pizza", "https://store.example/cupcake",
                                            "https://store.example/pizza"}))
            << "check on: " << gateOn;
        EXPECT_EQ(gate.asked, gateOn ? 3 : 0) << "an ignored tap does not show the check";
    }
}

TEST(UrlOpener, WithTheCheckOnAndNoneProvidedNothingOpensAndThatIsReportedOnce) {
    TestSupport::TestWorld world;
    Platform::UrlOpener& opener = Platform::UrlOpener::Of(*world);
    EXPECT_EQ(opener.Open("https://store.example/pizza"), UrlOpenResult::Refused);
    EXPECT_EQ(opener.Open("https://store.example/other"), UrlOpenResult::Refused);
    EXPECT_TRUE(opener.Opened().empty());
    // Two refusals leave a single message, unlike refused addresses, which are reported one by
    // one.
    ASSERT_EQ(Platform::Log::Messages().size(), 1u);
    EXPECT_NE(Platform::Log::Messages()[0].find("m_parentalGate"), std::string::npos);
    FakeGate gate;
    opener.SetGate(&gate);
    opener.RemoveGate(nullptr);
    EXPECT_EQ(opener.Open("https://store.example/pizza"), UrlOpenResult::Checking)
        << "only its own gate is removed";
    // The check asked for above is still pending here; removing its gate must end it.
    opener.RemoveGate(&gate);
    EXPECT_FALSE(opener.IsChecking());
}

TEST(UrlOpener, HandsOnlyWebAndStoreAddressesToTheSystemAndRecordsThem) {
    TestSupport::TestWorld world;
    // The accepted rows show that the scheme's case does not matter. The refused ones include a
    // scheme with nothing after it, a bare path, and web addresses holding a space or a line
    // break.
    struct Case {
        const char* url;
        bool opens;
    } cases[] = {
        {"https://example.org/privacy", true},
        {"HTTP://example.org", true},
        {"market://details?id=com.kiv.pizza", true},
        {"itms-apps://itunes.apple.com/app/id1", true},
        {"amzn://apps/android?p=com.kiv.pizza", true},
        {"", false},
        {"https://", false},
        {"file:///etc/passwd", false},
        {"javascript:alert(1)", false},
        {"/usr/bin/xterm", false},
        {"https://example.org/a b", false},
        {"https://example.org/\n--help", false},
        {"ftp://example.org", false},
    };
    Platform::UrlOpener& opener = Platform::UrlOpener::Of(*world);
    EXPECT_EQ(&opener, &Platform::UrlOpener::Of(*world)) << "installed once";
    opener.SetGateOn(false);
    std::vector<std::string> expected;
    for (const Case& c : cases) {
        EXPECT_EQ(opener.Open(c.url), c.opens ? UrlOpenResult::Opened : UrlOpenResult::Refused) << c.url;
        // Opened addresses are recorded as they were passed in, capitals included.
        if (c.opens) expected.push_back(c.url);
    }
    EXPECT_EQ(opener.Opened(), expected);
    // 13 cases less 5 opened leave 8 messages.
    EXPECT_EQ(Platform::Log::Messages().size(), std::size(cases) - expected.size())
        << "each refusal is reported";
}

// Parses the file line by line; a line that is not JSON throws and so fails the test, while a file
// that cannot be opened gives an empty list.
std::vector<nlohmann::json> Lines(const fs::path& file) {
    std::vector<nlohmann::json> out;
    std::ifstream in(file);
    for (std::string line; std::getline(in, line);) out.push_back(nlohmann::json::parse(line));
    return out;
}

// Starts the dependency check and sleeps in 2 ms steps until its callback has run, for about a
// second at the least before it gives up and fails the test.
Platform::AnalyticsStatus CheckAndWait(Platform::AnalyticsService& service,
                                       std::thread::id* completedOn = nullptr) {
    std::atomic<bool> done = false;
    Platform::AnalyticsStatus status{};
    service.CheckAndFixDependencies([&](Platform::AnalyticsStatus s) {
        status = s;
        if (completedOn) *completedOn = std::this_thread::get_id();
        // Set last: the atomic store makes the status and thread id written before it visible to
        // the waiting thread.
        done = true;
    });
    for (int i = 0; i < 500 && !done; ++i) std::this_thread::sleep_for(std::chrono::milliseconds(2));
    EXPECT_TRUE(done);
    return status;
}

TEST(DeviceAnalytics, ReportsReadinessFromItsOwnThreadAndAppendsOneJsonLinePerEvent) {
    TestSupport::TestWorld world;
    auto& service = Platform::AnalyticsService::Of(*world);
    std::thread::id completedOn;
    EXPECT_EQ(CheckAndWait(service, &completedOn), Platform::AnalyticsStatus::Available);
    EXPECT_NE(completedOn, std::this_thread::get_id());

    service.LogEvent("Menu_tap_rate_us");
    service.LogEvent("Game_tap_topping_olive", "page", "decorating");
    auto lines = Lines(world.DataFolder() / "analytics.jsonl");
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0]["name"], "Menu_tap_rate_us");
    EXPECT_FALSE(lines[0].contains("params"));
    EXPECT_EQ(lines[1]["params"]["page"], "decorating");
    std::string time = lines[0]["time"];
    // 24 characters fit a date, a T, a time with milliseconds and the closing Z: 10 + 1 + 12 + 1.
    EXPECT_EQ(time.size(), 24u) << time;
    EXPECT_EQ(time.back(), 'Z');
}

TEST(DeviceAnalytics, MovesAFullFileAsideAndReportsAFolderItCannotUse) {
    TestSupport::TestWorld world;
    Platform::DeviceAnalytics service(world.DataFolder());
    {
        // The inner scope closes the stream, so all bytes are on disk before the service looks at
        // the size. The filler is one byte over the limit and is not JSON, so Lines would throw if
        // it were still in the current file.
        std::ofstream big(service.FilePath());
        big << std::string(Platform::DeviceAnalytics::MaxFileSize + 1, 'x');
    }
    service.LogEvent("Menu_tap_play");
    EXPECT_EQ(Lines(service.FilePath()).size(), 1u);
    EXPECT_GT(fs::file_size(world.DataFolder() / "analytics.old.jsonl"),
              Platform::DeviceAnalytics::MaxFileSize);

    // A data "folder" that is a file cannot hold the events.
    fs::path notAFolder = world.DataFolder() / "plain-file";
    // The temporary stream closes at the end of this statement, leaving a plain file where the
    // service expects a folder.
    std::ofstream(notAFolder) << "x";
    Platform::DeviceAnalytics blocked(notAFolder);
    EXPECT_EQ(CheckAndWait(blocked), Platform::AnalyticsStatus::UnavailablePermission);
    blocked.LogEvent("lost");
    blocked.LogEvent("lost again");
    EXPECT_EQ(Platform::Log::Messages().size(), 1u) << "a failing file is reported once";
}

TEST(DesktopReviewService, RecordsBothStepsAndCompletesEachAtTheEndOfAFrameWithoutAnError) {
    TestSupport::TestWorld world;
    auto& service = Platform::ReviewService::Of(*world);
    auto request = service.RequestReviewFlow();
    EXPECT_FALSE(request->IsDone());
    world.Frames(1);
    ASSERT_TRUE(request->IsDone());
    EXPECT_FALSE(request->HasError());
    // Launching takes the finished request, so the frame that completes it has to come first.
    auto launch = service.LaunchReviewFlow(*request);
    world.Frames(1);
    EXPECT_TRUE(launch->IsDone());
    EXPECT_FALSE(launch->HasError());
    // A cast to a reference throws when the installed service is of another type, which fails the
    // test.
    EXPECT_EQ(dynamic_cast<Platform::DesktopReviewService&>(service).Recorded(),
              (std::vector<std::string>{"request", "launch"}));
}

}  // namespace
