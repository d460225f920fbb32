/*
 * Drives the more-games panel through a loaded scene and checks both what it shows and what a tap
 * sends out: the current app, its icon and description, the analytics event, the sound and the
 * store page. The fixture loads the scene, runs one frame and looks up the panel and the starter
 * that Init needs. A test then calls Show, or Init by itself, and edits the model list or switches
 * the check off before that. Time passes in counted frames, 60 to the second, so the frame counts
 * stand for the panel's delays.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/SceneStarter.h"
#include "engine/ZEngine.h"
#include "pizza/KPMoreGames.h"
#include "pizza_game/support/MenuWorld.h"
#include "platform/app/UrlOpener.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "services/support/GateFinger.h"
#include "ui/ZLocaleSystem.h"

namespace {

using Kiv::Pizza::KPMoreGames;
using Strings = std::vector<std::string>;

struct MoreGames : ::testing::Test {
    void SetUp() override {
        ASSERT_TRUE(app.Load("MoreGames")) << app.world->LastLoadError();
        app.Frames(1);  // the starter takes the engine
        panel = app.world->FindComponent<KPMoreGames>(true);
        starter = app.world->FindComponent<Zorvel::Core::SceneStarter>();
    }
    // Init, then shown and slid in.
    void Show() {
        panel->Init(*starter).Show(true);
        app.Frames(61);
        // A fatal failure here ends only this helper; the calling test carries on with its next
        // line.
        ASSERT_FALSE(panel->IsMoving());
    }
    std::string Current() const { return panel->CurModel() ? panel->CurModel()->id : "none"; }
    float IconAlpha() const { return panel->imgIcon->color.a; }
    // Hands out a reference to the opener's own list, so a later call also shows what has been
    // opened since.
    const Strings& Opened() { return Platform::UrlOpener::Of(*app.world).Opened(); }
    // The grown-up check comes up after a tap on the panel; a grown-up passes it.
    void PassGate() {
        app.Frames(10);
        ServicesTest::GateFinger::Pass(app);
    }

    MenuTest::MenuWorld app;
    KPMoreGames* panel = nullptr;
    Zorvel::Core::SceneStarter* starter = nullptr;
};

TEST_F(MoreGames, ATapSendsOneEventOpensTheAppsStorePageAndMovesOnAtOnce) {
    // The panel's own timing, without the grown-up check (which holds the cycle while it is up).
    Platform::UrlOpener::Of(*app.world).SetGateOn(false);
    Show();
    ASSERT_EQ(Current(), "cupcake");
    EXPECT_EQ(panel->imgIcon->sprite->Name(), "cupcake");
    EXPECT_EQ(panel->txtDesc->text, "Bake and decorate sweet cupcakes!")
        << "a text key is shown in the language";
    app.Tap(panel->Object());
    EXPECT_EQ(app.AnalyticsEvents(), Strings{"MoreGames_tap_more_games_cupcake"});
    EXPECT_EQ(app.Playing("tap"), 1);
    EXPECT_EQ(Opened(), Strings{"https://play.example/cupcake"}) << "the game's build is for Google Play";
    EXPECT_EQ(Current(), "icecream");
    EXPECT_EQ(panel->txtDesc->text, "A plain description")
        << "a description that is no key is shown as it is";
    // The tap restarted the 3 s: the next app comes 3 s after it, not 3 s after the first.
    app.Frames(170);
    // 170 frames are about 2.8 s, just short of the change, and the next 15 carry it past 3 s. Had
    // the time kept running from Show, the 61 frames of the slide would already count and
    // "sandwich" would come within these 170.
    EXPECT_EQ(Current(), "icecream");
    app.Frames(15);
    EXPECT_EQ(Current(), "sandwich");
    app.Frames(185);
    EXPECT_EQ(Current(), "cupcake") << "after the last app comes the first";
}

TEST_F(MoreGames, WithOneAppATapOpensItAndPresentsItAgainFadingIn) {
    // Cut before Show, so that Init already works with the short list. The app after the only one
    // is itself, so the icon's alpha is what tells that it was presented anew.
    panel->models.resize(1);
    Show();
    EXPECT_FLOAT_EQ(IconAlpha(), 1);
    app.Tap(panel->Object());
    EXPECT_EQ(Current(), "cupcake");
    EXPECT_LT(IconAlpha(), 0.2f) << "the fade starts again";
    PassGate();
    EXPECT_EQ(Opened(), Strings{"https://play.example/cupcake"});
    app.Frames(31);
    EXPECT_FLOAT_EQ(IconAlpha(), 1);
    EXPECT_FLOAT_EQ(panel->txtDesc->color.a, 1);
}

TEST_F(MoreGames, WhileTheGrownUpCheckIsUpThePanelWaitsAndPassingOpensTheAppThatWasTapped) {
    Show();
    app.Tap(panel->Object());
    ASSERT_EQ(Current(), "icecream");
    app.Frames(600);
    EXPECT_EQ(Current(), "icecream") << "no app cycle under the check";
    EXPECT_TRUE(Opened().empty());
    PassGate();
    // The panel already shows "icecream" by now, so the page must come from the app remembered at
    // the tap and not from the current one.
    EXPECT_EQ(Opened(), Strings{"https://play.example/cupcake"});
    app.Frames(200);
    EXPECT_EQ(Current(), "sandwich") << "the cycle goes on once the check is gone";
}

TEST_F(MoreGames, HiddenAfterInitWithTheCyclePausedUntilShownThenSlidesInAndWiggles) {
    panel->Init(*starter);
    auto& rt = dynamic_cast<Platform::RectTransform&>(panel->GetTransform());
    EXPECT_FALSE(panel->Object().IsActiveSelf());
    EXPECT_EQ(rt.anchoredPosition, panel->hidePos);
    EXPECT_TRUE(panel->txtNotice->Object().IsActiveSelf()) << "the notice shows in a Google Play build";
    // 400 frames are about 6.7 s, time for two changes, so a running cycle would have reached
    // "sandwich".
    app.Frames(400);
    EXPECT_EQ(Current(), "cupcake") << "no app cycle while hidden";
    panel->Show(true);
    EXPECT_TRUE(panel->Object().IsActiveSelf());
    app.Frames(30);
    EXPECT_NE(rt.anchoredPosition, panel->hidePos);
    EXPECT_NE(rt.anchoredPosition, panel->showPos);
    app.Frames(31);
    EXPECT_EQ(rt.anchoredPosition, panel->showPos);
    bool wiggled = false;
    // Stops at the first frame tilted by more than 1 degree, and holds each frame on the way to
    // the 2 degree limit.
    for (int i = 0; i < 150 && !wiggled; ++i) {
        app.Frames(1);
        float r = panel->GetTransform().LocalRotation();
        EXPECT_LE(std::abs(r), 2.001f);
        wiggled = std::abs(r) > 1;
    }
    EXPECT_TRUE(wiggled);
    // At most 61 + 150 + 60 = 271 frames, about 4.5 s, have passed since Show, so a second change
    // at 6 s cannot have come yet.
    app.Frames(60);
    EXPECT_EQ(Current(), "icecream") << "the cycle runs once shown";
}

TEST_F(MoreGames, TheDescriptionFollowsTheLanguage) {
    Show();
    auto* locale = Zorvel::Core::ZEngine::Instance()->GetSystem<Zorvel::ZLocaleSystem>();
    locale->SelectedLang().Next("de");
    // No frame runs after the switch, so the text must change within the call to Next.
    EXPECT_EQ(panel->txtDesc->text, "Backe und verziere süße Cupcakes!");
    EXPECT_FLOAT_EQ(IconAlpha(), 1) << "a language change does not restart the fade";
}

TEST_F(MoreGames, WithoutAppsThereIsNoCurrentAppAndATapDoesNothing) {
    panel->models.clear();
    Show();
    EXPECT_EQ(panel->CurModel(), nullptr);
    app.Tap(panel->Object());
    // Longer than the 3 s period, so a cycle step on the empty list would fall due as well.
    app.Frames(200);
    EXPECT_TRUE(app.AnalyticsEvents().empty());
    EXPECT_TRUE(Opened().empty());
}

}  // namespace
