/*
 * Loads sound clips by a path without extension and checks what comes back: length, rate, channels
 * and name, or a null clip with a message in the error argument. One group works on fixture sounds
 * with known values, the other goes through whole folders of effects and music. A single load
 * reports why it failed, while a folder load silently leaves out what it cannot read, so a
 * folder's clips are compared with its plain file listing.
 */
#include "platform/audio/AudioClip.h"

#include <gtest/gtest.h>

#include "platform/support/TestWorld.h"

using namespace Platform;

namespace {

class AudioClips : public ::testing::Test {
protected:
    TestSupport::TestWorld world{{"tests/audio/fixtures"}};
};

TEST_F(AudioClips, ReadsLengthRateAndFormatOfWavAndOgg) {
    struct Case {
        const char* path;
        AudioFileFormat format;
        double length;
    } cases[] = {
        {"audio/sfx/tap", AudioFileFormat::Wav, 0.25},
        {"audio/sfx/pop", AudioFileFormat::Wav, 0.5},
        {"audio/sfx/ding", AudioFileFormat::Wav, 0.125},
        {"audio/sfx/chime", AudioFileFormat::OggVorbis, 0.25},
    };
    for (const Case& c : cases) {
        std::string error;
        auto clip = AudioClip::LoadAsset(world->Assets(), c.path, error);
        ASSERT_NE(clip, nullptr) << c.path << ": " << error;
        EXPECT_EQ(clip->Format(), c.format) << c.path;
        // The lengths are exact in binary, so no tolerance is needed: 0.25 s at 8000 Hz is 2000
        // samples, 0.125 s is 1000.
        EXPECT_DOUBLE_EQ(clip->LengthSeconds(), c.length) << c.path;
        EXPECT_EQ(clip->Frequency(), 8000) << c.path;
        EXPECT_EQ(clip->Channels(), 1) << c.path;
        EXPECT_EQ(clip->ResourcePath(), c.path);
    }
    std::string error;
    EXPECT_EQ(AudioClip::LoadAsset(world->Assets(), "audio/sfx/tap", error)->Name(), "tap");
}

TEST_F(AudioClips, RefusesMissingBrokenAndUnsafePathsWithAMessage) {
    // The third path leaves the root and comes back to the same tap that loads in the other tests,
    // so it is the way there that is refused. It gets the same message as a file that does not
    // exist.
    struct Case {
        const char* path;
        const char* message;
    } cases[] = {
        {"audio/sfx/missing", "no audio clip \"audio/sfx/missing\" (.ogg or .wav)"},
        {"audio/bad/noise", "audio/bad/noise.wav: not a WAV, Ogg Vorbis or Ogg Opus file"},
        {"../fixtures/audio/sfx/tap", "no audio clip \"../fixtures/audio/sfx/tap\" (.ogg or .wav)"},
    };
    for (const Case& c : cases) {
        std::string error;
        EXPECT_EQ(AudioClip::LoadAsset(world->Assets(), c.path, error), nullptr) << c.path;
        EXPECT_EQ(error, c.message);
    }
}

TEST_F(AudioClips, AreReadOnceAndAFolderLoadsEveryClipByName) {
    std::string error;
    auto first = AudioClip::LoadAsset(world->Assets(), "audio/sfx/tap", error);
    EXPECT_EQ(AudioClip::LoadAsset(world->Assets(), "audio/sfx/tap", error), first);

    auto clips = AudioClip::LoadFolder(world->Assets(), "audio/sfx");
    std::vector<std::string> names;
    for (const auto& clip : clips) names.push_back(clip->Name());
    EXPECT_EQ(names, (std::vector<std::string>{"chime", "ding", "pop", "tap"}));
    // Index 3 is tap in the sorted names above. Comparing pointers shows one shared object, not an
    // equal copy.
    EXPECT_EQ(clips[3], first) << "the folder shares the clips already read";
    EXPECT_TRUE(AudioClip::LoadFolder(world->Assets(), "audio/none").empty());
    EXPECT_TRUE(AudioClip::LoadFolder(world->Assets(), "audio/bad").empty())
        << "unreadable files are left out";
}

}  // namespace

namespace {

TEST(GameSounds, EveryEffectAndMusicClipOfTheGameLoads) {
    TestSupport::TestWorld world{{}, true};
    for (const char* folder : {"audio/sfx", "audio/bgm"}) {
        auto names = world->Assets().List(folder, AudioClip::Extensions());
        auto clips = AudioClip::LoadFolder(world->Assets(), folder);
        // Without this an empty or misspelt folder would pass the next check as 0 == 0.
        EXPECT_FALSE(names.empty()) << folder;
        EXPECT_EQ(clips.size(), names.size()) << folder << ": every file is a sound that can be read";
        for (const auto& clip : clips) {
            EXPECT_GT(clip->LengthSeconds(), 0) << clip->ResourcePath();
            EXPECT_GT(clip->Frequency(), 0) << clip->ResourcePath();
        }
    }
}

}  // namespace
