/*
 * Covers small general helpers: a typed cast that runs a callback, a null check that supplies a
 * default, a screen ratio, and a hook that does not run its callback here. The ratio test needs a
 * test world because the helper reads the current screen size.
 */
#include "engine/Utils.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/support/TestWorld.h"

namespace {

using namespace Zorvel::Core;

struct Base {
    // The virtual destructor makes Base polymorphic, which a run-time checked cast down to Page
    // needs.
    virtual ~Base() = default;
};
struct Page : Base {
    std::string id = "mixing";
};
struct Button : Base {};

TEST(UtilsTest, TryCastToCallsOnlyForTheRightType) {
    Page page;
    Button button;
    std::string seen;
    int calls = 0;
    Base* items[] = {&button, &page, nullptr};
    for (Base* item : items) {
        Utils::TryCastTo<Page>(item, [&](Page* p) {
            ++calls;
            seen = p->id;
        });
    }
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(seen, "mixing");
}

TEST(UtilsTest, CheckNullAnswersNoneForNone) {
    Page page;
    Page* none = nullptr;
    EXPECT_EQ(Utils::CheckNull(&page, [](Page* p) { return p->id; }), "mixing");
    // For null, the result is the empty value of whatever the callback returns: an empty string
    // here, a null pointer below.
    EXPECT_EQ(Utils::CheckNull(none, [](Page* p) { return p->id; }), "");
    EXPECT_EQ(Utils::CheckNull(none, [](Page* p) { return p; }), nullptr);
}

TEST(UtilsTest, AspectRatioScalerComparesReferenceAndScreen) {
    TestSupport::TestWorld world;
    world->SetScreen(1920, 1080, 160);
    EXPECT_FLOAT_EQ(Utils::AspectRatioScaler({1920, 1080}), 1.0f);
    EXPECT_FLOAT_EQ(Utils::AspectRatioScaler({1080, 1920}), (1080.0f / 1920.0f) / (1920.0f / 1080.0f));
    world->SetScreen(1024, 768, 160);
    // The reference ratio is divided by the screen's: 1.778 / 1.333 is about 1.333.
    EXPECT_FLOAT_EQ(Utils::AspectRatioScaler({1920, 1080}), (1920.0f / 1080.0f) / (1024.0f / 768.0f));
}

TEST(UtilsTest, EditorOnlyNeverRuns) {
    bool ran = false;
    Utils::EditorOnly([&] { ran = true; });
    EXPECT_FALSE(ran);
}

}  // namespace
