/*
 * Checks the command line parser and the program's run function. Parser cases feed argument lists
 * to ParseAppOptions and look at the filled options or the error text; program cases call RunPizza
 * with headless options, a temporary data folder and string streams, then check the exit code and
 * what was printed.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <sstream>

#include "app/AppOptions.h"
#include "app/PizzaProgram.h"
#include "platform/support/TestWorld.h"

using namespace PizzaApp;

namespace {

TEST(AppOptions, ReadsEveryOption) {
    AppOptions o;
    std::string error;
    ASSERT_TRUE(ParseAppOptions({"--scene", "Menu", "--data-dir", "/tmp/d", "--offscreen", "--size",
                                 "800x600", "--frames", "12", "--screenshot", "shot.png"},
                                o, error))
        << error;
    EXPECT_EQ(o.scene, "Menu");
    EXPECT_EQ(o.dataDir, "/tmp/d");
    EXPECT_EQ(o.mode, DisplayMode::Offscreen);
    EXPECT_EQ(o.width, 800);
    EXPECT_EQ(o.height, 600);
    EXPECT_EQ(o.FrameLimit(), 12u);
    EXPECT_EQ(o.screenshot, "shot.png");
    // Offscreen runs use a fixed frame time, while the window case below does not.
    EXPECT_TRUE(o.FixedFrameTime());

    AppOptions soak;
    ASSERT_TRUE(ParseAppOptions({"--autoplay", "soak", "--games", "20", "--seed", "0"}, soak, error))
        << error;
    EXPECT_EQ(soak.games, 20u);
    // Zero is a valid seed, the low end of its range, although --games and --frames start at 1.
    EXPECT_EQ(soak.seed, 0u);

    AppOptions plain;
    ASSERT_TRUE(ParseAppOptions({}, plain, error));
    EXPECT_EQ(plain.mode, DisplayMode::Window);
    EXPECT_FALSE(plain.FrameLimit()) << "a window runs until it is closed";
    EXPECT_FALSE(plain.FixedFrameTime());
    AppOptions headless;
    ASSERT_TRUE(ParseAppOptions({"--headless"}, headless, error));
    EXPECT_EQ(headless.FrameLimit(), AppOptions::DefaultUnattendedFrames) << "nothing else would stop it";
}

// Several cases sit right at a limit: 4294967296 is one above the largest 32-bit seed. The pair
// "--scene", "--headless" shows that an option name is not taken as a value.
TEST(AppOptions, RefusesBadCommandLinesWithOneReason) {
    struct Case {
        std::vector<std::string> args;
        const char* reason;
    } cases[] = {
        {{"--fast"}, "unknown option \"--fast\""},
        {{"--scene"}, "--scene needs a value"},
        {{"--scene", "--headless"}, "--scene needs a value"},
        {{"--size", "800"}, "--size wants WIDTHxHEIGHT"},
        {{"--size", "0x600"}, "--size wants WIDTHxHEIGHT"},
        {{"--size", "800x600x2"}, "--size wants WIDTHxHEIGHT"},
        {{"--frames", "-3"}, "--frames wants a whole number above 0"},
        {{"--frames", "2.5"}, "--frames wants a whole number above 0"},
        {{"--headless", "--offscreen"}, "exclude each other"},
        {{"--headless", "--screenshot", "a.png"}, "--screenshot needs drawing"},
        {{"--autoplay", "soak", "--games", "0"}, "--games wants a whole number above 0"},
        {{"--autoplay", "game", "--games", "3"}, "--games needs --autoplay soak"},
        {{"--seed", "4294967296"}, "--seed wants a whole number from 0 to 4294967295"},
        {{"--seed", "-1"}, "--seed wants a whole number"},
    };
    for (const auto& c : cases) {
        AppOptions o;
        std::string error;
        EXPECT_FALSE(ParseAppOptions(c.args, o, error)) << c.args.front();
        // The reason is looked for anywhere in the message, so the wording around it may change; a
        // mismatch prints the whole message.
        EXPECT_NE(error.find(c.reason), std::string::npos) << error;
    }
    EXPECT_NE(UsageText().find("--screenshot FILE"), std::string::npos);
}

TEST(PizzaProgram, AMissingOrBadFirstSceneEndsWithOneMessageAndCodeTwo) {
    TestSupport::TempFolder data;
    // One name is plain but unknown, the other is a path; both must be answered as a scene that
    // does not exist.
    for (const char* scene : {"NoSuchScene", "../etc/passwd"}) {
        AppOptions o;
        o.mode = DisplayMode::Headless;
        o.scene = scene;
        o.dataDir = data.Path().string();
        std::ostringstream out, err;
        EXPECT_EQ(RunPizza(o, out, err), 2) << scene;
        std::string message = err.str();
        // With position 0, rfind can match only at the very start, so this is a prefix test that
        // leaves the rest of the message open.
        EXPECT_EQ(message.rfind("pizza: cannot start scene \"" + std::string(scene) + "\": no scene", 0), 0u)
            << message;
        EXPECT_EQ(std::count(message.begin(), message.end(), '\n'), 1) << message;
    }
}

TEST(PizzaProgram, RunsTheGalleryHeadlessForTheFramesAsked) {
    TestSupport::TempFolder data;
    AppOptions o;
    o.mode = DisplayMode::Headless;
    o.scene = "Gallery";
    // The frame count ends the run, as a headless program has no window to close; the same 30 must
    // come back in the printed summary.
    o.frames = 30;
    o.dataDir = data.Path().string();
    std::ostringstream out, err;
    EXPECT_EQ(RunPizza(o, out, err), 0) << err.str();
    EXPECT_NE(out.str().find("ran 30 frames of scene \"Gallery\" headless"), std::string::npos) << out.str();
}

}  // namespace
