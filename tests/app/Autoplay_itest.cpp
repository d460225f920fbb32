/*
 * Runs whole autoplay scripts in this process and judges them by exit code and output. Play sends
 * a script through RunAutoplay without a display and hands back the code and both texts; 0 means
 * that the script passed, 2 that its name is unknown and 3 that a step could not happen. Steps are
 * reported on the normal output, the reason for a failure on the error output. The data folder
 * belongs to the test, which can fill it before a run and read it afterwards. The last test looks
 * at the command line alone.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include "app/AppOptions.h"
#include "app/autoplay/Player.h"
#include "platform/core/Log.h"
#include "platform/resources/Resources.h"
#include "platform/support/TestWorld.h"

namespace {

using PizzaApp::AppOptions;
using PizzaApp::DisplayMode;

struct Outcome {
    int code = 0;
    std::string out, err;
};

Outcome Play(const std::string& script, const TestSupport::TempFolder& data, int width = 1280,
             int height = 720) {
    AppOptions options;
    options.mode = DisplayMode::Headless;
    options.width = width;
    options.height = height;
    options.autoplay = script;
    options.dataDir = data.Path().string();
    std::ostringstream out, err;
    // The quiet setting is global and stays on after Play returns.
    Platform::Log::SetQuiet(true);
    Outcome run;
    run.code = PizzaApp::Autoplay::RunAutoplay(options, out, err);
    run.out = out.str();
    run.err = err.str();
    return run;
}

bool Has(const std::string& text, const std::string& part) {
    return text.find(part) != std::string::npos;
}

// The whole first minute of the app, played on the real scenes as a finger would.
TEST(Autoplay, TheMenuScriptPassesHeadlessAndLeavesTheChoicesInTheSettingsFile) {
    TestSupport::TempFolder data;
    Outcome run = Play("menu", data);
    ASSERT_EQ(run.code, 0) << run.out << run.err;
    EXPECT_TRUE(Has(run.out, "starting the game again with the same data folder")) << run.out;
    EXPECT_TRUE(Has(run.out, "the menu opens again with the saved choices")) << run.out;
    EXPECT_TRUE(Has(run.out, "every step happened")) << run.out;
    std::optional<std::string> saved = Platform::ReadWholeFile(data.Path() / "settings.json");
    ASSERT_TRUE(saved);
    // The whole text is compared, so the order of the keys and the absence of spaces count as well
    // as the values: music off and German chosen.
    EXPECT_EQ(*saved, R"({"sfxOn":true,"bgmOn":false,"lang":"de"})");
}

// Three whole games, from the menu back to the menu, as a child plays them.
TEST(Autoplay, TheGameScriptPlaysThreeWholeGamesHeadless) {
    TestSupport::TempFolder data;
    // Messages gather in one list for the whole process, so those left by an earlier test would
    // fail the check for an empty list at the end.
    Platform::Log::ClearMessages();
    Outcome run = Play("game", data);
    ASSERT_EQ(run.code, 0) << run.out << run.err;
    EXPECT_TRUE(Has(run.out, "rub the dough to and fro until the pizza has its shape")) << run.out;
    EXPECT_TRUE(Has(run.out, "stir round the pan until the sauce is done, and let go")) << run.out;
    EXPECT_TRUE(Has(run.out, "game 1: bite the pizza (3)")) << run.out;
    EXPECT_TRUE(Has(run.out, "game 2: tap replay twice")) << run.out;
    EXPECT_TRUE(
        Has(run.out, "game 3: tap home twice: the menu opens, once, and the review prompt is asked for"))
        << run.out;
    EXPECT_TRUE(Has(run.out, "every step happened")) << run.out;
    EXPECT_EQ(Platform::Log::Messages(), std::vector<std::string>{})
        << "the game is configured without a fault";
}

// The widgets scene played as a finger would: screens, the hold button, toppings, the carousel, the
// question pop-up and the alert.
TEST(Autoplay, TheWidgetsScriptPassesHeadless) {
    TestSupport::TempFolder data;
    Outcome run = Play("widgets", data);
    ASSERT_EQ(run.code, 0) << run.out << run.err;
    EXPECT_TRUE(Has(run.out, "hold the button but let go too early")) << run.out;
    EXPECT_TRUE(Has(run.out, "answer no (\"You said no!\")")) << run.out;
    EXPECT_TRUE(Has(run.out, "every step happened")) << run.out;
}

// The kitchen showroom, every page played to its end, then opened again from its last page.
TEST(Autoplay, TheKitchenScriptPassesHeadless) {
    TestSupport::TempFolder data;
    Platform::Log::ClearMessages();
    Outcome run = Play("kitchen", data);
    ASSERT_EQ(run.code, 0) << run.out << run.err;
    EXPECT_TRUE(Has(run.out, "tap replay: the kitchen opens afresh")) << run.out;
    EXPECT_TRUE(Has(run.out, "every step happened")) << run.out;
    EXPECT_EQ(Platform::Log::Messages(), std::vector<std::string>{})
        << "the showroom is configured without a fault";
}

// The finger goes through the window: in a window taller than wide the game is letterboxed and every tap
// lands on what it aims at all the same.
TEST(Autoplay, TheMenuScriptPassesOnEveryScreenShapeAndInAWindowTallerThanWide) {
    // The first entry names std::pair so that the list's type can be deduced; bare braces are
    // enough after it. The shapes run from 4:3 over 2:1 and 13:6 to an upright 9:16.
    for (auto [width, height] : {std::pair{1024, 768}, {1440, 720}, {2340, 1080}, {720, 1280}}) {
        // A new folder for each shape: the script saves the music as off, and a second run on the
        // same data would stop with code 3 at the step that switches it off.
        TestSupport::TempFolder data;
        Outcome run = Play("menu", data, width, height);
        EXPECT_EQ(run.code, 0) << width << " x " << height << ": " << run.out << run.err;
    }
}

TEST(Autoplay, AStepThatCannotHappenEndsTheRunWithCodeThreeAndNamesTheStep) {
    TestSupport::TempFolder data;
    // Music already off: the script cannot switch it off.
    std::ofstream(data.Path() / "settings.json") << R"({"sfxOn":true,"bgmOn":false,"lang":"en"})";
    // The temporary stream above is closed at the end of its statement, so the file is complete
    // when the run reads it.
    Outcome run = Play("menu", data);
    EXPECT_EQ(run.code, 3) << run.out << run.err;
    EXPECT_TRUE(Has(run.err,
                    "pizza: autoplay menu: step \"switch the music off\" did not happen: the music is "
                    "already off"))
        << run.err;
    EXPECT_FALSE(Has(run.out, "every step happened"));
}

TEST(Autoplay, AnUnknownScriptIsRefusedWithTheKnownOnes) {
    TestSupport::TempFolder data;
    Outcome run = Play("everything", data);
    EXPECT_EQ(run.code, 2);
    // The message lists the known scripts, so adding one changes the text expected here.
    EXPECT_TRUE(Has(run.err, "no autoplay script \"everything\" (known: game kitchen menu widgets)"))
        << run.err;
}

TEST(Autoplay, ShotsNeedAScriptAndDrawing) {
    struct Case {
        std::vector<std::string> args;
        bool ok;
    } cases[] = {
        {{"--autoplay", "menu", "--offscreen", "--shots", "out"}, true},
        {{"--autoplay", "menu", "--headless"}, true},
        {{"--shots", "out", "--offscreen"}, false},
        {{"--autoplay", "menu", "--headless", "--shots", "out"}, false},
        {{"--autoplay"}, false},
    };
    // The third row has drawing but no script, the fourth a script but no drawing, and the last
    // lacks the script's name.
    for (const Case& c : cases) {
        AppOptions o;
        std::string error;
        EXPECT_EQ(PizzaApp::ParseAppOptions(c.args, o, error), c.ok) << c.args.back() << ": " << error;
    }
    AppOptions o;
    std::string error;
    // The table checks acceptance alone; this parse checks that the values are stored.
    ASSERT_TRUE(PizzaApp::ParseAppOptions({"--autoplay", "menu", "--offscreen", "--shots", "out"}, o, error));
    EXPECT_EQ(o.autoplay, "menu");
    EXPECT_EQ(o.shotsDir, "out");
}

}  // namespace
