/*
 * Runs the review prompt from the system down to its two controllers. The first test starts the
 * whole system under several build folders and operating systems and compares the callback with
 * the steps the desktop service recorded. The other two start a controller's routine directly in a
 * RoutineHost; the Android one talks to ScriptedReviewService, which queues a step when it is
 * asked for and completes it after the frame's update, with an error if the test set one.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/ZEngine.h"
#include "platform/services/HostPlatform.h"
#include "platform/services/ReviewService.h"
#include "platform/support/TestWorld.h"
#include "services/KivReviewSystem.h"
#include "services/KivReview_Android.h"
#include "services/KivReview_iOS.h"

namespace {

using Platform::HostOs;
using Strings = std::vector<std::string>;

// A review service whose steps fail as the test says; each step completes in the frame after it.
class ScriptedReviewService : public Platform::ReviewService {
public:
    std::string requestError, launchError;
    Strings steps;
    std::vector<std::pair<std::shared_ptr<Platform::ReviewOperation>, std::string>> pending;

    std::shared_ptr<Platform::ReviewOperation> RequestReviewFlow() override {
        return Add("request", requestError);
    }
    std::shared_ptr<Platform::ReviewOperation> LaunchReviewFlow(const Platform::ReviewOperation&) override {
        return Add("launch", launchError);
    }
    void AfterUpdate(float) override {
        // The list is taken out first, so a step added while these complete would land in the
        // emptied list and wait for the next frame instead of changing the list being walked.
        auto done = std::move(pending);
        pending.clear();
        // An empty error text means that the step succeeded.
        for (auto& [op, error] : done) op->Complete(error);
    }

private:
    // The operation is shared between the caller, who waits on it, and the queue, which completes
    // it. The error text is copied here, so changing requestError or launchError later does not
    // affect a step already queued.
    std::shared_ptr<Platform::ReviewOperation> Add(std::string step, const std::string& error) {
        steps.push_back(std::move(step));
        pending.emplace_back(std::make_shared<Platform::ReviewOperation>(), error);
        return pending.back().first;
    }
};

struct Outcome {
    std::optional<bool> success;  // none: the callback was not called
    int calls = 0;
};

// The engine is created first because StartSystem takes it, and InitSystem comes before
// StartSystem. The returned system belongs to the world and is valid only as long as that world.
Kiv::KivReviewSystem& StartReviewSystem(TestSupport::TestWorld& world) {
    auto& engine = world->CreateObject("Engine").AddComponent<Zorvel::Core::ZEngine>();
    auto& system = world->CreateObject("Review").AddComponent<Kiv::KivReviewSystem>();
    system.InitSystem();
    system.StartSystem(engine);
    return system;
}

// The build decides the controller: only a Google Play build asks the review service.
TEST(KivReviewSystem, OnlyGooglePlayBuildsAskForTheReviewPrompt) {
    struct Case {
        const char* folder;
        HostOs os;
        bool hasController;
        std::optional<bool> success;
        Strings recorded;
    } cases[] = {
        {"tests/services/fixtures/google", HostOs::Android, true, true, {"request", "launch"}},
        {"tests/services/fixtures/google", HostOs::Desktop, true, true, {"request", "launch"}},
        {"tests/services/fixtures/google", HostOs::Ios, false, false, {}},
        {"tests/services/fixtures/amazon", HostOs::Android, false, false, {}},
        {"tests/services/fixtures", HostOs::Android, false, false, {}},  // no BillingMode at all
    };
    for (const Case& c : cases) {
        // Set before the world and the system exist, so the system starts under this operating
        // system.
        Platform::OverrideRunningOs(c.os);
        TestSupport::TestWorld world{{c.folder}};
        auto& system = StartReviewSystem(world);
        std::string label = std::string(c.folder) + " on " + std::string(Platform::HostOsName(c.os));
        EXPECT_EQ(system.Controller() != nullptr, c.hasController) << label;

        Outcome outcome;
        system.Show([&](Kiv::ReviewStatus s) {
            outcome.success = s.Success;
            ++outcome.calls;
        });
        if (!c.hasController) {
            EXPECT_EQ(outcome.calls, 1) << label << ": answered at once";
        }
        // Request and launch finish in separate frames; four frames leave room for both.
        world.Frames(4);
        EXPECT_EQ(outcome.success, c.success) << label;
        EXPECT_EQ(outcome.calls, 1) << label;
        auto& service = dynamic_cast<Platform::DesktopReviewService&>(Platform::ReviewService::Of(*world));
        // Compared before the second Show below, which may record further steps.
        EXPECT_EQ(service.Recorded(), c.recorded) << label;
        system.Show();  // without a callback: nothing to tell
        world.Frames(4);
    }
    // The override is not part of any world, so it is taken back for the tests that run after this
    // one.
    Platform::OverrideRunningOs(std::nullopt);
}

TEST(KivReview_Android, ReportsAnErrorOfEitherStepAsNoSuccessAndWaitsForEachStep) {
    struct Case {
        const char* requestError;
        const char* launchError;
        bool success;
        Strings steps;
    } cases[] = {
        {"", "", true, {"request", "launch"}},
        {"no review info", "", false, {"request"}},
        {"", "flow failed", false, {"request", "launch"}},
    };
    for (const Case& c : cases) {
        TestSupport::TestWorld world;
        // Added before the routine starts, so the controller finds this service in the world when
        // it makes its request.
        auto& service = world->AddModule(std::make_unique<ScriptedReviewService>());
        service.requestError = c.requestError;
        service.launchError = c.launchError;
        Kiv::KivReview_Android android;
        Outcome outcome;
        // Declared after the controller and the outcome its routine uses, so it is destroyed
        // before them.
        Platform::RoutineHost host;
        host.Start(*world, android.RequestReview([&](Kiv::ReviewStatus s) {
            outcome.success = s.Success;
            ++outcome.calls;
        }));
        // Start runs the routine up to its first wait, so the request is already recorded although
        // no frame has run.
        EXPECT_EQ(service.steps, Strings{"request"});
        EXPECT_EQ(outcome.calls, 0) << "nothing is told before the request completes";
        world.Frames(4);
        // A failed request ends the routine before the launch; a failed launch leaves both steps
        // recorded. Either way the callback comes once, with no success.
        EXPECT_EQ(service.steps, c.steps) << c.requestError << c.launchError;
        EXPECT_EQ(outcome.success, c.success) << c.requestError << c.launchError;
        EXPECT_EQ(outcome.calls, 1);
    }
}

TEST(KivReview_iOS, WaitsOneFrameAndNeverCallsBack) {
    TestSupport::TestWorld world;
    Kiv::KivReview_iOS ios;
    bool called = false;
    Platform::RoutineHost host;
    host.Start(*world, ios.RequestReview([&](Kiv::ReviewStatus) { called = true; }));
    EXPECT_EQ(host.RunningCount(), 1u);
    world.Frames(1);
    EXPECT_EQ(host.RunningCount(), 0u);
    EXPECT_FALSE(called);
}

}  // namespace
