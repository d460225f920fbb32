/*
 * Checks which of three strings is picked for a build, judged by the running system and a billing
 * mode resource. Each case builds a world over a fixture folder and overrides the system before it
 * creates the checker and the string, so both see that case's build. The second test swaps the
 * world under an existing string to show that its first answer is kept.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/services/HostPlatform.h"
#include "platform/support/TestWorld.h"
#include "ui/KivPlatformDependentString.h"

namespace {

using Platform::HostOs;

// Each build: the fixture folder holding its "BillingMode" (none: no such resource), the system it runs
// on, and what the checker and the three-way string make of it.
TEST(KivPlatformDependentString, PicksByTheSystemAndTheBillingModeOfTheBuild) {
    struct Case {
        const char* folder;
        HostOs os;
        bool isGoogle;
        const char* value;
    } cases[] = {
        {"tests/ui/fixtures/google", HostOs::Android, true, "google"},
        {"tests/ui/fixtures/google", HostOs::Desktop, true, "google"},
        {"tests/ui/fixtures/google", HostOs::Ios, false, "ios"},
        {"tests/ui/fixtures/amazon", HostOs::Android, false, "amazon"},
        {"tests/ui/fixtures/lowercase", HostOs::Android, false, "amazon"},  // "GooglePlay" is case-sensitive
        {nullptr, HostOs::Android, false, "amazon"},
        {nullptr, HostOs::Ios, false, "ios"},
    };
    for (const Case& c : cases) {
        std::vector<std::string> folders;
        if (c.folder) folders.push_back(c.folder);
        TestSupport::TestWorld world(folders);
        Platform::OverrideRunningOs(c.os);
        Kiv::KivPlatformChecker checker;
        std::string label =
            std::string(c.folder ? c.folder : "none") + " on " + std::string(HostOsName(c.os));
        EXPECT_EQ(checker.IsGoogle(), c.isGoogle) << label;
        // Amazon is the plain opposite of Google and so holds on iOS too; iOS has to take
        // precedence in the string, or the iOS cases would give "amazon".
        EXPECT_EQ(checker.IsAmazon(), !c.isGoogle) << label;
        EXPECT_EQ(checker.IsIos(), c.os == HostOs::Ios) << label;
        // Everything but iOS counts as Android, Desktop included.
        EXPECT_EQ(checker.IsAndroid(), c.os != HostOs::Ios) << label;
        Kiv::KivPlatformDependentString s("ios", "google", "amazon");
        EXPECT_EQ(s.Get(), c.value) << label;
    }
    // The override is global, so without this the tests that follow would still run as iOS, the
    // system of the last case.
    Platform::OverrideRunningOs(std::nullopt);
}

TEST(KivPlatformDependentString, AsksTheCheckerOnceAndKeepsTheAnswer) {
    auto world =
        std::make_unique<TestSupport::TestWorld>(std::vector<std::string>{"tests/ui/fixtures/google"});
    Kiv::KivPlatformDependentString s("ios", "google", "amazon");
    EXPECT_EQ(s.Get(), "google");
    world = std::make_unique<TestSupport::TestWorld>(std::vector<std::string>{"tests/ui/fixtures/amazon"});
    // The new world's fixture would give "amazon", so this answer can only be the one kept from
    // the first Get.
    EXPECT_EQ(s.Get(), "google");
    Kiv::KivPlatformDependentString copy = s;
    EXPECT_EQ(copy.Get(), "amazon") << "a copy asks afresh";
}

}  // namespace
