/*
 * Builds locale systems from fixture folders and checks which text a key gives and how labels in a
 * scene follow the selected language. MakeLocale names a folder and initialises the system;
 * MakeLabel puts a Text and a label on one scene object, and the label shows nothing of the locale
 * until InitLocaleText ties the two together. From then on a push through SelectedLang().Next()
 * moves both the GetText results and the label texts. The world is a fixture member, so each test
 * starts with its own scene.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/Assert.h"
#include "platform/support/TestWorld.h"
#include "platform/ui/Text.h"
#include "ui/KivLocaleText.h"
#include "ui/ZLocaleSystem.h"

namespace {

using Zorvel::ZLocaleSystem;

class Locale : public ::testing::Test {
protected:
    ZLocaleSystem& MakeLocale(std::string path) {
        auto& locale = world->CreateObject("Locale").AddComponent<ZLocaleSystem>();
        locale.path = std::move(path);
        locale.InitSystem();
        return locale;
    }
    Kiv::KivLocaleText& MakeLabel(const std::string& key, Platform::SceneObject* parent = nullptr) {
        Platform::SceneObject& o = world->CreateObject("Label " + key, parent);
        o.AddComponent<Platform::Text>();
        auto& label = o.AddComponent<Kiv::KivLocaleText>();
        // The key is set after the component is added, so it must be in place before
        // InitLocaleText is called on the label.
        label.id = key;
        return label;
    }
    static const std::string& TextOf(const Kiv::KivLocaleText& label) {
        return label.GetComponent<Platform::Text>()->text;
    }

    TestSupport::TestWorld world{{"tests/ui/fixtures"}};
};

TEST_F(Locale, LooksUpTheSelectedLanguageThenTheDefaultOneFirstEntryWinsKeysAreCaseSensitive) {
    ZLocaleSystem& locale = MakeLocale("locale");
    EXPECT_EQ(locale.DefaultLang(), "en");
    EXPECT_EQ(locale.SelectedLang().Value(), "en");
    struct Case {
        const char* lang;
        const char* key;
        // nullopt means that neither the selected nor the default language has the key, which is
        // not the same as an empty text.
        std::optional<std::string> text;
    } cases[] = {
        {"en", "hello", "Hello"},        {"en", "twice", "first"},
        {"en", "Play", "PLAY"},          {"en", "play", "play"},
        {"en", "PLAY", std::nullopt},    {"en", "missing", std::nullopt},
        {"de", "hello", "Hallo"},  // the later German file replaced the earlier one
        {"de", "twice", "zweimal"},      {"de", "only_en", "English only"},
        {"xx", "hello", "Hello"},  // a language without a file falls back for every key
        {"es", "hello", "Hello"},  // its file was refused
        {"de", "missing", std::nullopt},
    };
    // One system serves all the rows. Each row pushes its own language first, so the result does
    // not hang on the row before: "de" with "only_en" finds nothing in German and ends at the
    // English text.
    for (const Case& c : cases) {
        locale.SelectedLang().Next(c.lang);
        EXPECT_EQ(locale.GetText(c.key), c.text) << c.lang << " " << c.key;
    }
}

TEST_F(Locale, SkipsFilesThatAreNotLocaleFilesAndAssertsWhenTheDefaultLanguageIsMissing) {
    std::vector<std::string> assertions;
    Zorvel::Assert::SetHandler(
        [&](std::string_view message, const Platform::SceneObject*) { assertions.emplace_back(message); });
    MakeLocale("locale");
    EXPECT_TRUE(assertions.empty());
    std::vector<std::string> expected = {"locale/nolang", "locale/truncated", "locale/unknown_member"};
    const auto& messages = Platform::Log::Messages();
    // Stops the test on a wrong count, because the loop below indexes messages by the size of
    // expected and would read past the end of a shorter log.
    ASSERT_EQ(messages.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i)
        EXPECT_NE(messages[i].find(expected[i]), std::string::npos) << messages[i];

    // A folder that is not there raises one assertion, and the system can still be asked: a lookup
    // gives nullopt.
    ZLocaleSystem& empty = MakeLocale("no/such/folder");
    EXPECT_EQ(assertions, (std::vector<std::string>{"Locale: can't find en"}));
    EXPECT_EQ(empty.GetText("hello"), std::nullopt);
    Zorvel::Assert::SetHandler({});
}

TEST_F(Locale, LabelsFollowEveryPushOfTheLanguageUntilTheyAreDestroyed) {
    ZLocaleSystem& locale = MakeLocale("locale");
    Platform::SceneObject& panel = world->CreateObject("Panel");
    Kiv::KivLocaleText& hello = MakeLabel("hello", &panel);
    Kiv::KivLocaleText& english = MakeLabel("only_en", &panel);
    Kiv::KivLocaleText& unknown = MakeLabel("nothing", &panel);
    Kiv::KivLocaleText& gone = MakeLabel("hello", &panel);
    gone.Object().SetActive(false);
    // The argument true takes in inactive objects; without it the switched-off label would not be
    // initialised.
    for (auto* label : panel.GetComponentsInChildren<Kiv::KivLocaleText>(true)) label->InitLocaleText(locale);
    EXPECT_EQ(TextOf(hello), "Hello");
    EXPECT_EQ(TextOf(gone), "Hello") << "inactive labels are set too";
    EXPECT_EQ(TextOf(unknown), "");

    locale.SelectedLang().Next("de");
    EXPECT_EQ(TextOf(hello), "Hallo");
    EXPECT_EQ(TextOf(english), "English only");

    // Pushing the same language again refreshes.
    hello.GetComponent<Platform::Text>()->text = "scribbled";
    locale.SelectedLang().Next("de");
    EXPECT_EQ(TextOf(hello), "Hallo");

    // The count is compared with its own earlier value, so other subscribers don't matter. A frame
    // runs after Destroy before the count is read again, and the push that follows shows that the
    // remaining labels still get theirs.
    std::size_t before = locale.SelectedLang().SubscriberCount();
    world->Destroy(&gone.Object());
    world.Frames(1);
    EXPECT_EQ(locale.SelectedLang().SubscriberCount(), before - 1);
    locale.SelectedLang().Next("en");
    EXPECT_EQ(TextOf(hello), "Hello");
}

}  // namespace
