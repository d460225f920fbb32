/*
 * Checks how a struct that lists its members in a static Fields function is written as JSON and
 * read back. FromJsonText returns a record or nothing, with an error text on request, while
 * ReadRecordLenient fills an existing record as far as it can and reports what it could not read.
 */
#include "platform/storage/JsonRecords.h"

#include <gtest/gtest.h>

namespace {

struct Prefs {
    bool sfxOn = true;
    bool bgmOn = true;
    std::string lang = "en";
    // The order of the Add calls is the order in the written text. Reading goes by name, so the
    // members may come in another order.
    static void Fields(Platform::FieldList<Prefs>& f) {
        f.Add("sfxOn", &Prefs::sfxOn);
        f.Add("bgmOn", &Prefs::bgmOn);
        f.Add("lang", &Prefs::lang);
    }
};

TEST(JsonRecords, WritesMembersInDeclarationOrder) {
    EXPECT_EQ(Platform::ToJsonText(Prefs{}), R"({"sfxOn":true,"bgmOn":true,"lang":"en"})");
    auto back = Platform::FromJsonText<Prefs>(R"({"lang":"de","bgmOn":false,"sfxOn":true})");
    ASSERT_TRUE(back.has_value());
    EXPECT_EQ(back->lang, "de");
    EXPECT_FALSE(back->bgmOn);
}

TEST(JsonRecords, LenientReadKeepsWhatCouldBeRead) {
    struct Case {
        const char* text;
        bool parsed;
        bool bgmOn;
        std::string lang;
        // Names of absent members go to missing and those of members with the wrong type to bad;
        // both kinds keep their defaults. When the text is cut off or is not an object, both lists
        // stay empty and the record keeps its defaults.
        std::vector<std::string> missing, bad;
    } cases[] = {
        {R"({"sfxOn":true,"bgmOn":false,"lang":"fr"})", true, false, "fr", {}, {}},
        {R"({"bgmOn":false})", true, false, "en", {"sfxOn", "lang"}, {}},
        {R"({"sfxOn":1,"bgmOn":"no","lang":"es"})", true, true, "es", {}, {"sfxOn", "bgmOn"}},
        {R"({"sfxOn":true,"bg)", false, true, "en", {}, {}},
        {"[1,2]", false, true, "en", {}, {}},
        {"", false, true, "en", {}, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        Prefs prefs;
        auto report = Platform::ReadRecordLenient(prefs, c.text);
        EXPECT_EQ(report.parsed, c.parsed);
        EXPECT_EQ(prefs.bgmOn, c.bgmOn);
        EXPECT_EQ(prefs.lang, c.lang);
        EXPECT_EQ(report.missing, c.missing);
        EXPECT_EQ(report.bad, c.bad);
    }
}

// Records are as flat as their types; a file nested far deeper is refused before it is read.
TEST(JsonRecords, RefuseTextsNestedTooDeep) {
    // The brackets are balanced, so the text is well formed and its depth of 50000 is the reason
    // for the refusal.
    std::string deep = R"({"lang":)" + std::string(50000, '[') + std::string(50000, ']') + "}";
    Prefs prefs;
    EXPECT_FALSE(Platform::ReadRecordLenient(prefs, deep).parsed);
    EXPECT_EQ(prefs.lang, "en");
    std::string error;
    EXPECT_FALSE(Platform::FromJsonText<Prefs>(deep, &error));
    EXPECT_EQ(error, "nested deeper than 200 levels");
}

// A text that is not UTF-8 is written with replacement characters rather than refused.
TEST(JsonRecords, WritesTextsThatAreNotUtf8) {
    Prefs prefs;
    prefs.lang = "d\xff";
    // The stray byte FF becomes U+FFFD, which is EF BF BD in UTF-8.
    EXPECT_EQ(Platform::ToJsonText(prefs), "{\"sfxOn\":true,\"bgmOn\":true,\"lang\":\"d\xEF\xBF\xBD\"}");
}

}  // namespace
