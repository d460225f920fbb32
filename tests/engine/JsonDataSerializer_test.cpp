/*
 * Checks that JSON records are saved, loaded and deleted as files inside one folder, and that a
 * failed load comes back as an empty optional. Switches is the record that travels through the
 * serializer, with Fields tying its members to JSON keys. Some files are written straight through
 * the storage, so loading can be tried on text that Save would not produce.
 */
#include "engine/JsonDataSerializer.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "platform/support/TestWorld.h"

using Zorvel::Serialization::JsonDataSerializer;

namespace {

struct Switches {
    bool sfxOn = true;
    bool bgmOn = true;
    std::string lang = "en";
    static void Fields(Platform::FieldList<Switches>& f) {
        // Keys are written in the order they are added here; the exact text compared below depends
        // on it.
        f.Add("sfxOn", &Switches::sfxOn);
        f.Add("bgmOn", &Switches::bgmOn);
        f.Add("lang", &Switches::lang);
    }
};

}  // namespace

TEST(JsonDataSerializer, MissingFileLoadsNoneAndCreatesNothing) {
    TestSupport::TempFolder folder;
    JsonDataSerializer serializer{Platform::Storage(folder.Path())};
    EXPECT_FALSE(serializer.Exists("settings.json"));
    EXPECT_FALSE(serializer.Load<Switches>("settings.json").has_value());
    serializer.Delete("settings.json");
    EXPECT_TRUE(std::filesystem::is_empty(folder.Path()));
}

TEST(JsonDataSerializer, SavesAndLoadsARecord) {
    TestSupport::TempFolder folder;
    JsonDataSerializer serializer{Platform::Storage(folder.Path())};
    Switches saved;
    saved.bgmOn = false;
    saved.lang = "de";
    ASSERT_TRUE(serializer.Save(saved, "settings.json"));
    // sfxOn was not changed, yet it is written: fields that still hold their default are saved
    // too.
    EXPECT_EQ(*Platform::ReadWholeFile(folder.Path() / "settings.json"),
              R"({"sfxOn":true,"bgmOn":false,"lang":"de"})");
    auto loaded = serializer.Load<Switches>("settings.json");
    ASSERT_TRUE(loaded.has_value());
    EXPECT_FALSE(loaded->bgmOn);
    EXPECT_EQ(loaded->lang, "de");

    // The third argument turns on indented output, and the save replaces the compact file of the
    // same name.
    ASSERT_TRUE(serializer.Save(saved, "settings.json", true));
    EXPECT_NE(Platform::ReadWholeFile(folder.Path() / "settings.json")->find("\n  \"lang\": \"de\""),
              std::string::npos);

    serializer.Delete("settings.json");
    EXPECT_FALSE(serializer.Exists("settings.json"));
}

TEST(JsonDataSerializer, DamagedOrPartialFiles) {
    TestSupport::TempFolder folder;
    Platform::Storage storage(folder.Path());
    JsonDataSerializer serializer{storage};
    ASSERT_TRUE(storage.Write("partial.json", R"({"lang":"fr"})"));
    auto partial = serializer.Load<Switches>("partial.json");
    ASSERT_TRUE(partial.has_value());  // what is missing keeps its default
    EXPECT_EQ(partial->lang, "fr");
    EXPECT_TRUE(partial->sfxOn);

    // The text stops after a comma with no closing brace, so the load gives nothing instead of a
    // half-filled record.
    ASSERT_TRUE(storage.Write("broken.json", R"({"lang":"fr",)"));
    EXPECT_FALSE(serializer.Load<Switches>("broken.json").has_value());
}

TEST(JsonDataSerializer, RefusesPathsOutsideTheDataFolder) {
    TestSupport::TempFolder folder;
    // The storage root sits one level below the temporary folder, so "../escaped.json" would land
    // where the test can look for it.
    JsonDataSerializer serializer{Platform::Storage(folder.Path() / "data")};
    std::filesystem::create_directories(folder.Path() / "data");
    EXPECT_FALSE(serializer.Save(Switches{}, "../escaped.json"));
    EXPECT_FALSE(std::filesystem::exists(folder.Path() / "escaped.json"));
    EXPECT_FALSE(serializer.Load<Switches>("../../etc/passwd").has_value());
}

TEST(JsonDataSerializer, DefaultsToTheRunningAppsDataFolder) {
    TestSupport::TestWorld world;
    JsonDataSerializer serializer;
    ASSERT_TRUE(serializer.Save(Switches{}, "settings.json"));
    EXPECT_TRUE(std::filesystem::exists(world.DataFolder() / "settings.json"));
}
