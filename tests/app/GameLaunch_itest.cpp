/*
 * Launches the game without a display, through GameLaunch, and checks what its first moments
 * produce. One test opens the menu directly and by way of the intro and compares what SeeTheMenu
 * gathered from each; the other catches standard error while Open runs on unusable settings data.
 * Components are registered before a game is opened, and each game works on a temporary data
 * folder that outlasts it.
 */
#include "app/GameLaunch.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include "app/RegisterAll.h"
#include "engine/ZEngine.h"
#include "platform/core/Log.h"
#include "platform/resources/Resources.h"
#include "platform/scene/Runtime.h"
#include "platform/support/TestWorld.h"
#include "platform/ui/Text.h"

namespace {

using PizzaApp::AppOptions;
using PizzaApp::DisplayMode;

// What a child sees of the menu that depends on the engine's systems.
struct MenuSeen {
    // Plain copies, because the game they come from is gone when SeeTheMenu returns.
    std::string title;
    std::string moreGamesTab;
    std::string moreGamesText;
    bool settingsButton = false;
    std::size_t systems = 0;
    bool settingsFile = false;
};

// A missing object or text component gives a text that names the path, so a comparison fails
// readably and no null pointer is followed.
std::string TextAt(Platform::Runtime& world, const std::string& path) {
    Platform::SceneObject* object = world.FindObject(path);
    auto* text = object ? object->GetComponent<Platform::Text>() : nullptr;
    return text ? text->text : "(no text at " + path + ")";
}

MenuSeen SeeTheMenu(const std::string& firstScene) {
    TestSupport::TempFolder data;
    AppOptions options;
    options.mode = DisplayMode::Headless;
    options.scene = firstScene;
    options.dataDir = data.Path().string();
    PizzaApp::RegisterAllComponents(Platform::ComponentRegistry::Global());
    PizzaApp::GameLaunch game;
    std::ostringstream err;
    EXPECT_EQ(game.Open(options, err), 0) << err.str();
    Platform::Runtime& world = game.World();
    // Waits at most 1200 frames, 20 seconds of game time; a game that opened straight in the menu
    // takes no step here.
    for (int frame = 0; frame < 1200 && world.ActiveSceneName() != "Menu"; ++frame) world.Step(1.f / 60);
    EXPECT_EQ(world.ActiveSceneName(), "Menu") << "from " << firstScene;
    // Long enough for the title and the panel to have flown in.
    for (int frame = 0; frame < 240; ++frame) world.Step(1.f / 60);

    MenuSeen seen;
    seen.title = TextAt(world, "/Canvas/Title");
    seen.moreGamesTab = TextAt(world, "/Canvas/MoreGames/Tab/Label");
    seen.moreGamesText = TextAt(world, "/Canvas/MoreGames/Desc");
    Platform::SceneObject* button = world.FindObject("/Engine/Settings/Button/BtnSettings");
    seen.settingsButton = button && button->IsActiveInHierarchy();
    auto* engine = Zorvel::Core::ZEngine::Instance();
    seen.systems = engine ? engine->Systems().size() : 0;
    // No input has been given, so a file found here was written by the game on its own and not
    // because a choice was changed.
    seen.settingsFile = Platform::ReadWholeFile(data.Path() / "settings.json").has_value();
    return seen;
}

// `pizza --scene Menu` runs with the engine and its systems made as at launch: the menu looks and works
// as when it is reached through the intro.
TEST(GameLaunch, ASceneOpenedDirectlyHasTheEngineAsWhenReachedThroughTheIntro) {
    Platform::Log::SetQuiet(true);
    MenuSeen direct = SeeTheMenu("Menu");
    MenuSeen throughIntro = SeeTheMenu("");

    // The direct run is held to fixed values first, so two runs that fail in the same way cannot
    // pass by agreeing.
    EXPECT_EQ(direct.title, "Pizza Party");
    EXPECT_EQ(direct.moreGamesTab, "More Games");
    EXPECT_FALSE(direct.moreGamesText.empty());
    // Searching back from position 0 can match only at the very start, so this demands that the
    // text does not begin with the prefix.
    EXPECT_EQ(direct.moreGamesText.rfind("more_games_", 0), std::string::npos) << direct.moreGamesText;
    EXPECT_TRUE(direct.settingsButton);
    EXPECT_EQ(direct.systems, 10u);
    EXPECT_TRUE(direct.settingsFile);

    EXPECT_EQ(direct.title, throughIntro.title);
    EXPECT_EQ(direct.moreGamesTab, throughIntro.moreGamesTab);
    EXPECT_EQ(direct.settingsButton, throughIntro.settingsButton);
    EXPECT_EQ(direct.systems, throughIntro.systems);
    EXPECT_EQ(direct.settingsFile, throughIntro.settingsFile);
}

// What the systems report while the game starts reaches standard error: the first scene's load is not
// run with the log silenced any more.
TEST(GameLaunch, WhatTheSystemsReportAtLaunchReachesTheLog) {
    TestSupport::TempFolder data;
    std::ofstream(data.Path() / "settings.json") << R"({"sfxOn":tr)";
    std::ofstream(data.Path() / "blocked") << "a file where the data folder should be";
    // The first folder holds settings cut off in the middle of a value; the second path is an
    // ordinary file, so no folder can be made there.
    const struct {
        std::string dataDir;
        const char* reported;
    } cases[] = {{data.Path().string(), "settings.json is not usable"},
                 {(data.Path() / "blocked").string(), "settings: cannot save the choices (cannot create"}};
    PizzaApp::RegisterAllComponents(Platform::ComponentRegistry::Global());
    for (const auto& c : cases) {
        AppOptions options;
        options.mode = DisplayMode::Headless;
        options.scene = "Menu";
        options.dataDir = c.dataDir;
        PizzaApp::GameLaunch game;
        std::ostringstream err;
        // Quiet has to be off while Open runs, or the reports would not reach the captured stream.
        Platform::Log::SetQuiet(false);
        testing::internal::CaptureStderr();
        int code = game.Open(options, err);
        std::string printed = testing::internal::GetCapturedStderr();
        Platform::Log::SetQuiet(true);
        // Neither fault stops the launch.
        EXPECT_EQ(code, 0) << err.str();
        EXPECT_NE(printed.find(c.reported), std::string::npos) << printed;
    }
}

}  // namespace
