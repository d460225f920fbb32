/*
 * Routes log lines and failed checks to callbacks that the test installs, and collects them in
 * local vectors. Without a callback both Print and Assert do nothing. The callbacks are static
 * state that outlives a test, so each test sets its own back to null.
 */
#include "engine/Print.h"

#include <gtest/gtest.h>

#include "engine/Assert.h"

using Zorvel::Assert;
using Zorvel::Print;

TEST(Print, WritesNothingWithoutASinkAndFormatsForOne) {
    Print::Log("unheard", 1);  // the running game has no sink: nothing happens

    std::vector<std::string> lines;
    Print::SetSink([&](const std::string& line) { lines.push_back(line); });
    Print::Log("dough", 3, 0.5f);
    Print::Warn("low", "heat");
    // Text made without a colour falls back to white, as does a null colour below.
    Print::Log(Print::Txt("a", "green"), Print::Txt(7));
    // A callable as first argument supplies the colour for the text after it.
    Print::Log([] { return std::string("blue"); }, "sky");
    Print::SetSink(nullptr);
    Print::Error("unheard too");

    ASSERT_EQ(lines.size(), 4u);
    EXPECT_EQ(lines[0], "dough 3 0.5");
    EXPECT_EQ(lines[1], "<color=yellow>low heat</color>");
    EXPECT_EQ(lines[2], "<color=green>a</color> <color=white>7</color>");
    EXPECT_EQ(lines[3], "<color=blue>sky</color>");
    EXPECT_EQ(Print::Txt("x", static_cast<const char*>(nullptr)).Color, "white");
}

TEST(Assert, ReportsOnlyFailedChecksAndOnlyToAHandler) {
    int value = 1;
    Assert::Null(static_cast<int*>(nullptr), "silent");  // no handler: nothing happens

    std::vector<std::string> failures;
    Assert::SetHandler(
        [&](std::string_view message, const Platform::SceneObject*) { failures.emplace_back(message); });
    // Null reports a null pointer and If reports a true condition, so of these four calls only the
    // second and fourth add a message.
    Assert::Null(&value, "not none");
    Assert::Null(static_cast<int*>(nullptr), "Can't load Resources from path = x");
    Assert::If(false, "fine");
    Assert::If(true, "idx needs to be either 0 or 1");
    Assert::SetHandler(nullptr);

    EXPECT_EQ(failures, (std::vector<std::string>{"Can't load Resources from path = x",
                                                  "idx needs to be either 0 or 1"}));
}
