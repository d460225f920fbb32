/*
 * Runs the settings as a player meets them: the scene starts with or without a saved file, buttons
 * are tapped, frames pass, and the tests read volumes, texts, check marks and the file. Boot has
 * to come first in a test, because it fills the pointers the helpers use. A choice travels in two
 * stages: it reaches the sound and the texts at once, but the file only when the panel has
 * finished hiding. Tests that look at the file therefore hide the panel and run frames before they
 * read it.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

#include "audio/ZAudioSystem.h"
#include "audio/ZBgmManager.h"
#include "audio/ZSfxManager.h"
#include "engine/ZEngine.h"
#include "platform/app/UrlOpener.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "services/KPSettings.h"
#include "services/KivParentalGate.h"
#include "services/KivSettingsBtnLanguage.h"
#include "services/KivSettingsBtnToggle.h"
#include "services/KivSettingsView.h"
#include "services/support/ServicesWorld.h"
#include "ui/ZLocaleSystem.h"

namespace {

namespace fs = std::filesystem;
using Platform::SceneObject;

std::optional<std::string> ReadFile(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    if (!in) return std::nullopt;
    return std::string(std::istreambuf_iterator<char>(in), {});
}

class Settings : public ::testing::Test {
protected:
    // Starts the app, with `savedFile` in the data folder when given.
    void Boot(std::optional<std::string> savedFile = std::nullopt) {
        // Written before the scene loads, because the saved choices are read while the app starts.
        // The temporary stream closes at the end of this statement.
        if (savedFile) std::ofstream(File()) << *savedFile;
        ASSERT_TRUE(app.world->LoadSceneNow("Boot")) << app.world->LastLoadError();
        engine = Zorvel::Core::ZEngine::Instance();
        settings = engine->GetSystem<Kiv::KPSettings>();
        ASSERT_NE(settings, nullptr);
        auto* audio = engine->GetSystem<Zorvel::Audio::ZAudioSystem>();
        sfx = audio->GetManager<Zorvel::Audio::ZSfxManager>();
        bgm = audio->GetManager<Zorvel::Audio::ZBgmManager>();
        locale = engine->GetSystem<Zorvel::ZLocaleSystem>();
        view = settings->view;
        // The settings object stays alive when another scene is loaded, so this pointer and what
        // is found below it remain usable across scene changes.
        root = &settings->Object();
    }

    fs::path File() const { return app.world.DataFolder() / "settings.json"; }
    // The path must exist below Canvas, as the result is dereferenced without a test.
    SceneObject& Find(const std::string& path) const { return *root->Find("Canvas/" + path); }
    Kiv::KivSettingsBtnLanguage& Language(const std::string& name) const {
        return *Find("Panel/Body/Languages/" + name).GetComponent<Kiv::KivSettingsBtnLanguage>();
    }
    Kiv::KivSettingsBtnToggle& Toggle(const std::string& name) const {
        return *Find("Panel/Body/" + name).GetComponent<Kiv::KivSettingsBtnToggle>();
    }
    // Which language buttons show their check mark, as "en de fr" flags.
    std::string Checks() const {
        std::string out;
        for (const char* name : {"En", "De", "Fr"}) out += Language(name).imgCheck->enabled ? "x" : "-";
        return out;
    }
    std::string Title() const { return Find("Panel/Body/Title").GetComponent<Platform::Text>()->text; }
    bool ShowsOn(const std::string& toggle) const {
        auto& t = Toggle(toggle);
        return t.GetComponent<Platform::Image>()->sprite == t.sprOn;
    }
    float Alpha() const { return view->canvasGroup->alpha; }
    Platform::Vec2 BodyPos() const { return view->panel->anchoredPosition; }
    bool PanelShown() const { return view->ShownObject().IsActiveSelf(); }
    // Taps the settings button and waits for the panel to be shown.
    void Open() {
        app.Tap(Find("BtnSettings"));
        // The panel takes 0.3 s to show and ignores Show and Hide until then, so tests wait here
        // before they go on.
        app.world.Frames(20);
        ASSERT_TRUE(PanelShown());
        ASSERT_FALSE(view->IsAnimating());
    }
    // Called before a tap, so that a "tap" sound found afterwards comes from that tap and not from
    // an earlier one.
    void StopSounds() { sfx->StopAllAudio(); }

    ServicesTest::ServicesWorld app;
    Zorvel::Core::ZEngine* engine = nullptr;
    Kiv::KPSettings* settings = nullptr;
    Zorvel::Audio::ZSfxManager* sfx = nullptr;
    Zorvel::Audio::ZBgmManager* bgm = nullptr;
    Zorvel::ZLocaleSystem* locale = nullptr;
    Kiv::KivSettingsView* view = nullptr;
    SceneObject* root = nullptr;
};

TEST_F(Settings, FirstRunWritesTheDefaultsAndAppliesThem) {
    Boot();
    // Starting without a file writes the defaults right away, before the panel has been opened.
    EXPECT_EQ(ReadFile(File()), R"({"sfxOn":true,"bgmOn":true,"lang":"en"})");
    EXPECT_EQ(settings->SavePath(), File().string());
    EXPECT_EQ(sfx->Volume(), 1);
    EXPECT_EQ(bgm->Volume(), 1);
    EXPECT_EQ(locale->SelectedLang().Value(), "en");
    EXPECT_FALSE(PanelShown());
    EXPECT_EQ(Checks(), "x--");
    EXPECT_TRUE(ShowsOn("Sfx"));
    EXPECT_TRUE(ShowsOn("Bgm"));
    EXPECT_EQ(Title(), "Settings");
}

TEST_F(Settings, SavedChoicesAreAppliedAtStartAndAButtonIdIsComparedTrimmedAndLowerCased) {
    Boot(R"({"sfxOn":false,"bgmOn":false,"lang":"fr"})");
    EXPECT_EQ(sfx->Volume(), 0);
    EXPECT_EQ(bgm->Volume(), 0);
    EXPECT_EQ(locale->SelectedLang().Value(), "fr");
    EXPECT_EQ(Checks(), "--x") << "the button \" FR \" stands for the saved \"fr\"";
    EXPECT_FALSE(ShowsOn("Sfx"));
    EXPECT_FALSE(ShowsOn("Bgm"));
    EXPECT_EQ(Title(), "Réglages");
    EXPECT_EQ(ReadFile(File()), R"({"sfxOn":false,"bgmOn":false,"lang":"fr"})")
        << "a good file is not rewritten";
}

TEST_F(Settings, TheSettingsButtonOpensThePanelWithTheTapSoundAlongItsCurve) {
    Boot();
    int starts = 0;
    view->OnStartShow.Add([&](bool) { ++starts; });
    // Press and release go into separate frames, since the click comes with the release. They are
    // injected by hand instead of through Tap, so that the state can be read in the very frame in
    // which the show starts.
    app.events.InjectPress(0, ServicesTest::ServicesWorld::CenterOf(Find("BtnSettings")));
    app.world.Frames(1);
    app.events.InjectRelease(0, ServicesTest::ServicesWorld::CenterOf(Find("BtnSettings")));
    // A frame of no length starts the show with no time used up, so the three frames of 0.05 s
    // below reach exactly half of its 0.3 s.
    app.world.Frames(1, 0);  // the click; the show starts with this frame's input
    EXPECT_EQ(starts, 1);
    EXPECT_TRUE(sfx->IsSoundPlaying("tap"));
    EXPECT_TRUE(PanelShown()) << "visible at once";
    EXPECT_TRUE(view->IsAnimating());

    // Half way (0.15 s): alpha 0.5; the body on the quadratic curve from (0, -300) over (0, -65) to (0, -30).
    app.world.Frames(3, 0.05f);
    EXPECT_NEAR(Alpha(), 0.5f, 1e-3f);
    // At t = 0.5 the three points weigh 0.25, 0.5 and 0.25: -75 - 32.5 - 7.5 = -115.
    EXPECT_NEAR(BodyPos().y, -115.f, 0.1f);
    EXPECT_NEAR(BodyPos().x, 0.f, 1e-4f);

    settings->Show();  // ignored while it moves
    settings->Hide();
    EXPECT_EQ(starts, 1);
    // Four more frames bring the total to 0.35 s. Three would add up to just 0.3 s, where rounding
    // could decide whether the show has ended.
    app.world.Frames(4, 0.05f);  // the frame that passes 0.3 s ends it
    EXPECT_FALSE(view->IsAnimating());
    EXPECT_EQ(Alpha(), 1);
    EXPECT_EQ(BodyPos(), Platform::Vec2(0, -30));
    EXPECT_TRUE(PanelShown());
}

TEST_F(Settings, SwitchesApplyAtOnceAndReachTheFileOnlyWhenThePanelHasHidden) {
    Boot();
    Open();
    // The file as the first run wrote it; the checks below compare with it to show that no switch
    // has saved anything yet.
    const auto before = ReadFile(File());
    StopSounds();

    app.Tap(Find("Panel/Body/Bgm"));
    EXPECT_EQ(bgm->Volume(), 0) << "music silenced at once";
    EXPECT_FALSE(ShowsOn("Bgm"));
    EXPECT_TRUE(sfx->IsSoundPlaying("tap"));

    // The tap is started before the new volume applies: silenced when switching off, heard when on.
    StopSounds();
    app.Tap(Find("Panel/Body/Sfx"));
    EXPECT_EQ(sfx->Volume(), 0);
    // The sound exists although effects are now off: it was started first and then silenced by the
    // new volume, so its own volume is what has to be read.
    ASSERT_NE(sfx->GetPlayingSound("tap"), nullptr);
    EXPECT_EQ(sfx->GetPlayingSound("tap")->Volume(), 0);
    StopSounds();
    app.Tap(Find("Panel/Body/Sfx"));
    EXPECT_EQ(sfx->Volume(), 1);
    EXPECT_EQ(sfx->GetPlayingSound("tap")->Volume(), 1);
    EXPECT_EQ(ReadFile(File()), before) << "nothing saved while the panel is open";

    // Closing twice quickly saves once, when the hide has ended; a show during the hide is ignored.
    int saves = 0;
    // The event passes false when a hide has ended, so this counts finished hides, the moment at
    // which the file is written.
    view->OnEndShow.Add([&](bool shown) { saves += shown ? 0 : 1; });
    app.Tap(Find("Panel/Body/Close"));
    // The tap on Close has already started the hide, so this second Hide and the Show after it
    // have no effect.
    settings->Hide();
    settings->Show();
    EXPECT_EQ(ReadFile(File()), before);
    app.world.Frames(20);
    EXPECT_FALSE(PanelShown());
    EXPECT_EQ(saves, 1);
    // Effects were switched twice and are on again; only the music choice differs from the first
    // file.
    EXPECT_EQ(ReadFile(File()), R"({"sfxOn":true,"bgmOn":false,"lang":"en"})");
}

TEST_F(Settings, ChoosingALanguageSwitchesTheTextsAndTheCheckMarks) {
    Boot();
    Open();
    StopSounds();
    app.Tap(Find("Panel/Body/Languages/De"));
    EXPECT_EQ(Checks(), "-x-");
    EXPECT_EQ(settings->Language(), "de");
    EXPECT_EQ(locale->SelectedLang().Value(), "de");
    EXPECT_EQ(Title(), "Einstellungen");
    EXPECT_EQ(Find("Panel/Body/Privacy/Label").GetComponent<Platform::Text>()->text, "Datenschutz");
    EXPECT_TRUE(sfx->IsSoundPlaying("tap"));

    // The selected one again: its check mark goes, nothing else changes.
    app.Tap(Find("Panel/Body/Languages/De"));
    // The tapped button turns its own mark off, while the chosen language stays "de". Tapping
    // another language afterwards sets the marks right again.
    EXPECT_EQ(Checks(), "---");
    EXPECT_EQ(settings->Language(), "de");
    EXPECT_EQ(Title(), "Einstellungen");

    app.Tap(Find("Panel/Body/Languages/En"));
    EXPECT_EQ(Checks(), "x--");
    EXPECT_EQ(Title(), "Settings");
    settings->Hide();
    app.world.Frames(20);
    EXPECT_EQ(ReadFile(File()), R"({"sfxOn":true,"bgmOn":true,"lang":"en"})");
}

TEST_F(Settings, TheSettingsButtonIsHiddenInTheGameSceneOnly) {
    Boot();
    // Looked up once and used through all the scene changes below, which works because the
    // settings object outlives them.
    SceneObject& button = Find("BtnSettings");
    struct Step {
        const char* scene;
        bool visible;
    } steps[] = {{"Menu", true}, {"Game", false}, {"Menu", true}, {"Game", false}, {"Boot", true}};
    for (const Step& s : steps) {
        ASSERT_TRUE(app.world->LoadSceneNow(s.scene));
        EXPECT_EQ(button.IsActiveSelf(), s.visible) << s.scene;
    }
}

TEST_F(Settings, ThePrivacyControlOpensThePolicyPageOnceTheGrownUpCheckIsPassed) {
    Boot();
    Open();
    app.Tap(Find("Panel/Body/Privacy"));
    // A reference to the live list, so the address opened later shows up in it without asking
    // again.
    const auto& opened = Platform::UrlOpener::Of(*app.world).Opened();
    EXPECT_TRUE(opened.empty());
    ASSERT_TRUE(app.Gate()->IsAsking());
    app.PassGate();
    EXPECT_EQ(opened, std::vector<std::string>{"https://example.org/privacy"});
}

TEST_F(Settings, AFailedSaveKeepsTheChoicesAndIsTriedAgainAtTheNextSave) {
    Boot();
    // Saving writes this temporary name first and then replaces the real file, so a folder in its
    // way makes the save fail while settings.json stays untouched. It is created after Boot, whose
    // first save has to succeed.
    fs::create_directory(app.world.DataFolder() / "settings.json.tmp");  // the write cannot go anywhere
    Platform::Log::ClearMessages();
    Open();
    app.Tap(Find("Panel/Body/Bgm"));
    settings->Hide();
    app.world.Frames(20);
    EXPECT_EQ(Platform::Log::Messages().size(), 1u);
    EXPECT_FALSE(settings->IsBgmOn()) << "the choice stays in memory";
    EXPECT_EQ(ReadFile(File()), R"({"sfxOn":true,"bgmOn":true,"lang":"en"})") << "the old file is whole";

    fs::remove(app.world.DataFolder() / "settings.json.tmp");
    // Nothing is switched in this round. Hiding the panel saves again anyway, and that brings the
    // earlier music choice to the file.
    Open();
    settings->Hide();
    app.world.Frames(20);
    EXPECT_EQ(ReadFile(File()), R"({"sfxOn":true,"bgmOn":false,"lang":"en"})");
    EXPECT_EQ(Platform::Log::Messages().size(), 1u);
}

TEST_F(Settings, ABadFileAtStartIsKeptAsideAndWhatCouldBeReadIsApplied) {
    Boot(R"({"sfxOn":false,"bgmOn":"off","lang":"de"})");
    EXPECT_EQ(sfx->Volume(), 0);
    // The text "off" is not a true or false value, so the music falls back to its default, on,
    // while the two readable members are applied.
    EXPECT_EQ(bgm->Volume(), 1);
    EXPECT_EQ(locale->SelectedLang().Value(), "de");
    EXPECT_EQ(ReadFile(app.world.DataFolder() / "settings.json.bad"),
              R"({"sfxOn":false,"bgmOn":"off","lang":"de"})");
    // The replacement holds the choices in use, with the default in place of the unreadable one.
    EXPECT_EQ(ReadFile(File()), R"({"sfxOn":false,"bgmOn":true,"lang":"de"})");
}

}  // namespace
