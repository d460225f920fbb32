/*
 * Exercises loading and saving of the settings file in temporary folders, with no scene or engine.
 * A test puts a file, a folder or nothing at a path, calls Load or Save, and then reads back three
 * things: the returned choices, the bytes on disk and the number of log messages. Because messages
 * are counted, the fixture clears the log before a test, and tests clear it again where their own
 * count begins. Load can change the disk as well as read it: it moves a bad file aside, writes a
 * good one in its place and removes a leftover temporary file.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

#include "platform/support/TestWorld.h"
#include "services/KivSettingsFile.h"

namespace {

namespace fs = std::filesystem;
using Kiv::KivSettingsFile;
using Kiv::SaveModel;

// None means the file could not be opened, while an empty file gives an empty text; the checks on
// the .bad file rely on that difference. Binary mode keeps the bytes as they are, so the
// comparison is exact.
std::optional<std::string> ReadFile(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    if (!in) return std::nullopt;
    return std::string(std::istreambuf_iterator<char>(in), {});
}

void WriteFile(const fs::path& p, const std::string& text) {
    // The stream is a temporary, so it is closed, and the text written out, at the end of this
    // statement. An existing file is replaced.
    std::ofstream(p, std::ios::binary) << text;
}

class KivSettingsFileTest : public ::testing::Test {
protected:
    void SetUp() override {
        Platform::Log::SetQuiet(true);
        Platform::Log::ClearMessages();
    }
};

TEST_F(KivSettingsFileTest, WritesTheRecordCompactInMemberOrder) {
    EXPECT_EQ(KivSettingsFile::ToText(SaveModel{}), R"({"sfxOn":true,"bgmOn":true,"lang":"en"})");
    EXPECT_EQ(KivSettingsFile::ToText(SaveModel{false, true, "de"}),
              R"({"sfxOn":false,"bgmOn":true,"lang":"de"})");
}

// Each row: what the file held, the choices that are used, and whether it was bad (kept as .bad,
// replaced by a good file, one message in the log).
TEST_F(KivSettingsFileTest, ABadFileIsKeptAsideAndReplacedKeepingWhatCouldBeRead) {
    // Text that does not parse as a whole gives plain defaults, even if a member before the break
    // looked readable, as in the truncated row. Text that parses to an object is judged member by
    // member: the good ones are kept and the others take their default. The row with a zero byte
    // passes its length, since the text would otherwise end at that byte.
    struct Case {
        const char* what;
        std::string content;
        SaveModel used;
        bool bad;
    } cases[] = {
        {"good", R"({"sfxOn":false,"bgmOn":true,"lang":"fr"})", {false, true, "fr"}, false},
        {"good, laid out by a person",
         "{\n  \"lang\": \"it\", \"bgmOn\": false, \"sfxOn\": true\n}",
         {true, false, "it"},
         false},
        {"unknown member",
         R"({"sfxOn":false,"bgmOn":false,"lang":"de","volume":3})",
         {false, false, "de"},
         false},
        {"empty", "", {}, true},
        {"truncated", R"({"sfxOn":false,"bgmOn":fa)", {}, true},
        {"not JSON", "sfxOn=false", {}, true},
        {"not an object", "[false, false, \"de\"]", {}, true},
        {"not text", std::string("\xff\xfe\x00\x01", 4), {}, true},
        {"lacks members", R"({"sfxOn":false})", {false, true, "en"}, true},
        {"wrong types", R"({"sfxOn":"no","bgmOn":false,"lang":"de"})", {true, false, "de"}, true},
        {"language not a text", R"({"sfxOn":false,"bgmOn":false,"lang":7})", {false, false, "en"}, true},
        {"null members", R"({"sfxOn":null,"bgmOn":null,"lang":null})", {}, true},
    };
    for (const Case& c : cases) {
        // A new folder for each row, so that the .bad file of one row cannot be taken for that of
        // the next.
        TestSupport::TempFolder data;
        Platform::Log::ClearMessages();
        WriteFile(data.Path() / "settings.json", c.content);
        KivSettingsFile file{Platform::Storage(data.Path())};
        std::optional<SaveModel> loaded = file.Load();
        ASSERT_TRUE(loaded) << c.what;
        EXPECT_EQ(*loaded, c.used) << c.what;
        // A good file stays byte for byte, even when laid out by hand; a bad one is rewritten in
        // compact form. The "wrong types" row becomes {"sfxOn":true,"bgmOn":false,"lang":"de"}.
        const std::string expectedFile = c.bad ? KivSettingsFile::ToText(c.used) : c.content;
        EXPECT_EQ(ReadFile(data.Path() / "settings.json"), expectedFile) << c.what;
        EXPECT_EQ(ReadFile(data.Path() / "settings.json.bad"),
                  c.bad ? std::optional<std::string>(c.content) : std::nullopt)
            << c.what;
        EXPECT_EQ(Platform::Log::Messages().size(), c.bad ? 1u : 0u) << c.what;
        EXPECT_FALSE(fs::exists(data.Path() / "settings.json.tmp")) << c.what;
    }
}

TEST_F(KivSettingsFileTest, NoFileMeansNoneAndSomethingElseInItsPlaceIsMovedAside) {
    TestSupport::TempFolder data;
    KivSettingsFile file{Platform::Storage(data.Path())};
    EXPECT_EQ(file.Load(), std::nullopt);
    EXPECT_FALSE(fs::exists(data.Path() / "settings.json")) << "loading alone writes nothing";

    fs::create_directory(data.Path() / "settings.json");
    // A folder in the file's place counts as a bad file: it is moved to the .bad name and the
    // defaults are written, unlike the missing file above, which gives none.
    EXPECT_EQ(file.Load(), SaveModel{});
    EXPECT_TRUE(fs::is_directory(data.Path() / "settings.json.bad"));
    EXPECT_EQ(ReadFile(data.Path() / "settings.json"), KivSettingsFile::ToText(SaveModel{}));

    // A half-written temporary file left by a crash during a save does not disturb the saved file.
    WriteFile(data.Path() / "settings.json.tmp", R"({"sfxOn":fal)");
    EXPECT_EQ(file.Load(), SaveModel{});
    ASSERT_TRUE(file.Save(SaveModel{false, false, "pt"}));
    EXPECT_EQ(ReadFile(data.Path() / "settings.json"), R"({"sfxOn":false,"bgmOn":false,"lang":"pt"})");
}

TEST_F(KivSettingsFileTest, AFailedWriteIsReportedOnceUntilAWriteSucceedsAgain) {
    TestSupport::TempFolder data;
    const fs::path folder = data.Path() / "data";
    WriteFile(folder, "a file where the data folder should be");
    KivSettingsFile file{Platform::Storage(folder)};
    // Counting starts here, so that only messages from the saves below are compared.
    Platform::Log::ClearMessages();
    EXPECT_FALSE(file.Save(SaveModel{}));
    EXPECT_FALSE(file.Save(SaveModel{false, true, "de"}));
    EXPECT_EQ(Platform::Log::Messages().size(), 1u);

    fs::remove(folder);
    // The folder does not exist at this point, so the save has to create it as well as the file.
    EXPECT_TRUE(file.Save(SaveModel{false, true, "de"}));
    EXPECT_EQ(ReadFile(folder / "settings.json"), R"({"sfxOn":false,"bgmOn":true,"lang":"de"})");

    fs::remove_all(folder);
    WriteFile(folder, "blocked again");
    // The successful save in between ended the silence, so the same cause is reported a second
    // time.
    EXPECT_FALSE(file.Save(SaveModel{}));
    EXPECT_EQ(Platform::Log::Messages().size(), 2u);
}

// Every bad file is kept: a second one does not replace the first, a name in the way is passed over, and
// a file that cannot be kept at all is left alone rather than overwritten with defaults.
TEST_F(KivSettingsFileTest, EveryBadFileIsKeptAndNoneIsWrittenOver) {
    TestSupport::TempFolder data;
    KivSettingsFile file{Platform::Storage(data.Path())};
    WriteFile(data.Path() / "settings.json", "first bad");
    EXPECT_EQ(file.Load(), SaveModel{});
    // The load before has left a good file here; this overwrites it, so the next load meets a new
    // bad one.
    WriteFile(data.Path() / "settings.json", "second bad");
    EXPECT_EQ(file.Load(), SaveModel{});
    fs::create_directory(data.Path() / "settings.json.bad.3");  // a name in the way
    WriteFile(data.Path() / "settings.json", "third bad");
    EXPECT_EQ(file.Load(), SaveModel{});
    EXPECT_EQ(ReadFile(data.Path() / "settings.json.bad"), "first bad");
    EXPECT_EQ(ReadFile(data.Path() / "settings.json.bad.2"), "second bad");
    // The names are tried in order: .bad and .bad.2 hold the earlier files and .bad.3 is taken by
    // the folder, so the third file gets .bad.4.
    EXPECT_EQ(ReadFile(data.Path() / "settings.json.bad.4"), "third bad");
    EXPECT_EQ(ReadFile(data.Path() / "settings.json"), KivSettingsFile::ToText(SaveModel{}));

    // Every name it could be kept under is taken.
    TestSupport::TempFolder full;
    fs::create_directory(full.Path() / "settings.json.bad");
    // With the plain .bad name this takes all 1000 names that are tried, the last being .bad.1000.
    for (int n = 2; n <= 1000; ++n)
        fs::create_directory(full.Path() / ("settings.json.bad." + std::to_string(n)));
    WriteFile(full.Path() / "settings.json", R"({"sfxOn":false,"bgmOn":fa)");
    KivSettingsFile blocked{Platform::Storage(full.Path())};
    Platform::Log::ClearMessages();
    EXPECT_EQ(blocked.Load(), SaveModel{});
    // A save is refused as well, because it would destroy the only copy of the bad file. The
    // defaults from Load are therefore used in memory only.
    EXPECT_FALSE(blocked.Save(SaveModel{false, false, "de"}));
    EXPECT_EQ(ReadFile(full.Path() / "settings.json"), R"({"sfxOn":false,"bgmOn":fa)") << "left as it was";
    ASSERT_EQ(Platform::Log::Messages().size(), 1u) << "one message for the file and its refused saves";
    EXPECT_NE(Platform::Log::Messages()[0].find("could not be kept aside"), std::string::npos);
}

// A kill during a save can leave the temporary file behind; it goes when the settings are loaded.
TEST_F(KivSettingsFileTest, ALeftoverTemporaryFileIsRemovedAtLoad) {
    TestSupport::TempFolder data;
    WriteFile(data.Path() / "settings.json", R"({"sfxOn":false,"bgmOn":true,"lang":"fr"})");
    WriteFile(data.Path() / "settings.json.tmp", R"({"sfxOn":tr)");
    KivSettingsFile file{Platform::Storage(data.Path())};
    // The extra parentheses keep the macro from taking the commas inside the braces as separators
    // of its arguments.
    EXPECT_EQ(file.Load(), (SaveModel{false, true, "fr"}));
    EXPECT_FALSE(fs::exists(data.Path() / "settings.json.tmp"));
}

TEST_F(KivSettingsFileTest, EachCauseOfFailedSavesIsReportedOnce) {
    TestSupport::TempFolder data;
    const fs::path folder = data.Path() / "data";
    WriteFile(folder, "a file where the data folder should be");
    KivSettingsFile file{Platform::Storage(folder)};
    Platform::Log::ClearMessages();
    EXPECT_FALSE(file.Save(SaveModel{}));
    EXPECT_FALSE(file.Save(SaveModel{}));
    fs::remove(folder);
    // The cause changes without a successful save in between, and that alone brings a new message.
    // Load is not called here, as it would move the folder aside and clear the way for the save.
    fs::create_directories(folder / "settings.json" / "inside");  // a folder where the file belongs
    EXPECT_FALSE(file.Save(SaveModel{}));
    EXPECT_FALSE(file.Save(SaveModel{}));
    ASSERT_EQ(Platform::Log::Messages().size(), 2u);
    EXPECT_NE(Platform::Log::Messages()[0].find("cannot create"), std::string::npos)
        << Platform::Log::Messages()[0];
    EXPECT_NE(Platform::Log::Messages()[1].find("cannot replace"), std::string::npos)
        << Platform::Log::Messages()[1];
}

}  // namespace
