/*
 * Loads the game's locale files through the locale system and compares each language's set of text
 * keys with the English one, failing on empty, doubled, missing or extra texts.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "platform/support/TestWorld.h"
#include "ui/ZLocaleSystem.h"

namespace {

// The game's own locale files: every one loads, and every language has every text that English has.
TEST(LocaleFiles, EveryLanguageLoadsAndHasEveryEnglishText) {
    TestSupport::TestWorld world({}, true);
    auto& locale = world->CreateObject("Locale").AddComponent<Zorvel::ZLocaleSystem>();
    locale.path = "locale";
    locale.InitSystem();
    // What follows << is evaluated only when the check fails, so front() is not called on an empty
    // log.
    EXPECT_TRUE(Platform::Log::Messages().empty()) << Platform::Log::Messages().front();

    auto keysOf = [&](const std::string& lang) {
        std::set<std::string> keys;
        const auto* model = locale.Language(lang);
        // A language that did not load gives an empty set; the emptiness check on English below
        // keeps two empty sets from passing as equal.
        if (!model) return keys;
        for (const auto& t : model->texts) {
            EXPECT_FALSE(t.value.empty()) << lang << " " << t.key;
            EXPECT_TRUE(keys.insert(t.key).second) << lang << " has " << t.key << " twice";
        }
        return keys;
    };
    const std::set<std::string> english = keysOf("en");
    EXPECT_FALSE(english.empty());
    const auto languages = world->Assets().List("locale", {".json"});
    EXPECT_GE(languages.size(), 4u);
    for (const std::string& file : languages) {
        ASSERT_NE(locale.Language(file), nullptr) << "locale/" << file << " is named after its language";
        EXPECT_EQ(keysOf(file), english) << file;
    }
}

}  // namespace
