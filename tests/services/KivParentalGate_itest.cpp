/*
 * Taps a rate-us button and follows what happens between the tap and the opened store page: a
 * check asks for numbers in words, and the page opens once they are tapped. GateScene loads a
 * scene, prepares the button and keeps the check, and its helpers tap, run frames and read the
 * state. The tests watch the list of opened addresses together with whether the check is on
 * screen, for right keys, wrong keys, closing, a configuration without the check and three
 * languages.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "audio/ZAudioSystem.h"
#include "audio/ZSfxManager.h"
#include "engine/ZEngine.h"
#include "platform/app/UrlOpener.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Text.h"
#include "services/KivHudRateUs.h"
#include "services/KivParentalGate.h"
#include "services/support/ServicesWorld.h"
#include "ui/ZLocaleSystem.h"

namespace {

using Strings = std::vector<std::string>;
constexpr const char* StorePage = "https://play.example/pizza";

// The rate-us button of a scene whose engine has the game's grown-up check.
struct GateScene {
    explicit GateScene(const char* scene) : app({"tests/services/fixtures/google"}) {
        // A fatal ASSERT returns from the function it stands in, which a constructor does not
        // allow, so a failed load is recorded with EXPECT.
        EXPECT_TRUE(app.world->LoadSceneNow(scene)) << app.world->LastLoadError();
        rateUs = app.world->FindComponent<Kiv::KivHudRateUs>();
        rateUs->InitTappable(nullptr);
        gate = ServicesTest::ServicesWorld::Gate();
    }
    void TapRateUs() {
        app.Tap(rateUs->Object());
        // The 20 frames let the check come fully into view, which GateShown needs.
        app.world.Frames(20);
    }
    // A key that is not the next number asked for.
    int WrongKey() const { return gate->Answer()[0] % 9 + 1; }
    bool GateShown() const { return gate->IsShown() && gate->view->alpha == 1; }
    // Not the plain opposite of GateShown: a check that is active but not yet fully opaque is
    // neither shown nor gone.
    bool GateGone() const { return !gate->ShownObject().IsActiveInHierarchy(); }
    const Strings& Opened() { return Platform::UrlOpener::Of(*app.world).Opened(); }
    Zorvel::Audio::ZSfxManager& Sfx() const {
        auto* engine = Zorvel::Core::ZEngine::Instance();
        return *engine->GetSystem<Zorvel::Audio::ZAudioSystem>()->GetManager<Zorvel::Audio::ZSfxManager>();
    }

    ServicesTest::ServicesWorld app;
    Kiv::KivHudRateUs* rateUs = nullptr;
    Kiv::KivParentalGate* gate = nullptr;
};

TEST(ParentalGate, ATapAloneOpensNothingAndPassingTheCheckOpensTheTappedAddressOnce) {
    GateScene scene("Gate");
    ASSERT_NE(scene.gate, nullptr);
    EXPECT_TRUE(scene.GateGone()) << "hidden until asked";
    // Tapped without TapRateUs, so that the sound is looked for before 20 frames have passed.
    scene.app.Tap(scene.rateUs->Object());
    EXPECT_TRUE(scene.Sfx().IsSoundPlaying("tap")) << "rate-us answers its tap";
    scene.app.world.Frames(20);
    EXPECT_TRUE(scene.Opened().empty());
    ASSERT_TRUE(scene.GateShown());
    ASSERT_EQ(scene.gate->Answer().size(), 3u);
    scene.app.world.Frames(600);
    EXPECT_TRUE(scene.Opened().empty()) << "the check waits for a grown-up";
    EXPECT_TRUE(scene.GateShown());

    scene.app.PassGate();
    // Comparing with a list of one address checks both the address and that it was opened once.
    EXPECT_EQ(scene.Opened(), Strings{StorePage});
    EXPECT_TRUE(scene.GateGone());

    // Right after, a second tap on the same button neither asks again nor opens the page again.
    scene.TapRateUs();
    EXPECT_TRUE(scene.GateGone());
    scene.app.world.Frames(120);
    scene.TapRateUs();
    EXPECT_TRUE(scene.GateShown()) << "two seconds later the button asks again";
    EXPECT_EQ(scene.Opened().size(), 1u);
}

TEST(ParentalGate, AWrongKeyOrTheCloseButtonPutsTheCheckAwayAndOpensNothing) {
    GateScene scene("Gate");
    scene.TapRateUs();
    scene.app.TapKey(scene.WrongKey());
    scene.app.world.Frames(20);
    EXPECT_TRUE(scene.GateGone());
    EXPECT_TRUE(scene.gate->Answer().empty());

    // Right first number, then a wrong one: still nothing.
    scene.TapRateUs();
    ASSERT_TRUE(scene.GateShown());
    // A copy, because the check empties its answer when it is put away.
    const std::vector<int> answer = scene.gate->Answer();
    scene.app.TapKey(answer[0]);
    EXPECT_TRUE(scene.GateShown());
    // The third number tapped in second place is a wrong key as long as it differs from the second
    // number.
    scene.app.TapKey(answer[2]);
    scene.app.world.Frames(20);
    EXPECT_TRUE(scene.GateGone());

    scene.TapRateUs();
    ASSERT_TRUE(scene.GateShown());
    scene.app.Tap(scene.gate->btnClose->Object());
    scene.app.world.Frames(20);
    EXPECT_TRUE(scene.GateGone());
    EXPECT_TRUE(scene.Opened().empty());
}

TEST(ParentalGate, SwitchedOffInTheEnginesConfigurationATapOpensAtOnce) {
    GateScene scene("GateOff");
    scene.TapRateUs();
    EXPECT_EQ(scene.Opened(), Strings{StorePage});
    EXPECT_TRUE(scene.GateGone());
    for (int tap = 0; tap < 4; ++tap) scene.TapRateUs();
    EXPECT_EQ(scene.Opened().size(), 1u) << "quick taps open the page once";
}

TEST(ParentalGate, AsksForTheNumbersInWordsOfTheSelectedLanguage) {
    struct Case {
        const char* lang;
        const char* question;
        const char* title;
        std::vector<const char*> words;
    } cases[] = {
        {"en",
         "Tap the numbers: ",
         "Grown-ups only",
         {"one", "two", "three", "four", "five", "six", "seven", "eight", "nine"}},
        {"de",
         "Tippe die Zahlen: ",
         "Nur für Erwachsene",
         {"eins", "zwei", "drei", "vier", "fünf", "sechs", "sieben", "acht", "neun"}},
        {"fr",
         "Touchez les chiffres : ",
         "Réservé aux adultes",
         {"un", "deux", "trois", "quatre", "cinq", "six", "sept", "huit", "neuf"}},
    };
    for (const Case& c : cases) {
        GateScene scene("Gate");
        // Selected before the tap, so the question is put together in this language.
        Zorvel::Core::ZEngine::Instance()->GetSystem<Zorvel::ZLocaleSystem>()->SelectedLang().Next(c.lang);
        scene.TapRateUs();
        std::string expected = c.question;
        // The question text ends in a space, so the first word follows directly and later ones
        // after a comma. The numbers 3, 1, 2 give "Tap the numbers: three, one, two"; number d is
        // word d - 1 of the table.
        for (int d : scene.gate->Answer())
            expected +=
                (expected.back() == ' ' ? "" : ", ") + std::string(c.words[static_cast<std::size_t>(d - 1)]);
        EXPECT_EQ(scene.gate->txtQuestion->text, expected) << c.lang;
        const auto* title = scene.gate->panel->Object().Find("Title")->GetComponent<Platform::Text>();
        EXPECT_EQ(title->text, c.title) << c.lang;
    }
}

}  // namespace
