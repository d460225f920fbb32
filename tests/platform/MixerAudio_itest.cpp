/*
 * Plays real clips through SDL_mixer without needing a sound card, by choosing SDL's audio driver
 * through the environment. Each test sets the variables before InstallAudio, because the driver is
 * chosen when the device is opened, and unsets them at its end. With a device, playback advances
 * in real time, so the tests sleep between frames. Without one, sources end by the frame time they
 * are given, and no sleeping is needed.
 */
#include "platform/audio/MixerAudio.h"

#include <SDL_mixer.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <thread>
#include <vector>

#include "platform/audio/AudioBackend.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Log.h"
#include "platform/support/TestWorld.h"

using namespace Platform;

namespace {

class MixerAudioDevice : public ::testing::Test {
protected:
    AudioSource& MakeSource(const std::string& clipPath) {
        auto& source = world->CreateObject("Speaker").AddComponent<AudioSource>();
        std::string error;
        source.SetClip(AudioClip::LoadAsset(world->Assets(), clipPath, error));
        return source;
    }
    // Runs frames at real speed until the source has stopped (or the time is up).
    bool RunUntilSilent(const AudioSource& source, std::chrono::seconds limit) {
        auto deadline = std::chrono::steady_clock::now() + limit;
        while (source.IsPlaying()) {
            if (std::chrono::steady_clock::now() > deadline) return false;
            // The device plays on while this thread sleeps, and the frame is given the same 10 ms,
            // so the simulated clock keeps roughly in step with the real one.
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
            world.Frames(1, 0.01f);
        }
        return true;
    }
    TestSupport::TestWorld world{{"tests/audio/fixtures"}};
};

TEST_F(MixerAudioDevice, PlaysRealClipsToTheirEnd) {
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    ASSERT_TRUE(InstallAudio(*world, AudioBackend::Sdl, 2))
        << (Log::Messages().empty() ? "" : Log::Messages().back());
    auto* mixer = world->GetModule<MixerAudio>();
    ASSERT_NE(mixer, nullptr);

    for (const char* path : {"audio/sfx/tap", "audio/sfx/chime"}) {  // a WAV and an Ogg Vorbis clip
        AudioSource& source = MakeSource(path);
        source.Play();
        EXPECT_TRUE(source.IsPlaying()) << path;
        // One frame is run before asking again, to catch a source that starts but is dropped at
        // the world's first update.
        world.Frames(1, 0.01f);
        EXPECT_TRUE(source.IsPlaying()) << path;
        EXPECT_TRUE(RunUntilSilent(source, std::chrono::seconds(5))) << path << " never ended";
    }

    // More sources than channels: the device adds channels, and a deactivated source falls silent.
    std::vector<AudioSource*> sources;
    for (int i = 0; i < 3; ++i) {
        sources.push_back(&MakeSource("audio/sfx/pop"));
        // Looping keeps all three alive whatever the length of the clip, so a silent one can only
        // have been stopped.
        sources.back()->SetLoop(true);
        sources.back()->Play();
    }
    EXPECT_GE(mixer->ChannelCount(), 3);
    world.Frames(1, 0.01f);
    for (AudioSource* source : sources) EXPECT_TRUE(source->IsPlaying());
    sources[0]->Object().SetActive(false);
    world.Frames(1, 0.01f);
    // Activating the object again must not resume the sound: it was stopped, not paused. The
    // second source shows that the others were left alone.
    sources[0]->Object().SetActive(true);
    EXPECT_FALSE(sources[0]->IsPlaying());
    EXPECT_TRUE(sources[1]->IsPlaying());
    unsetenv("SDL_AUDIODRIVER");
}

// SDL's disk driver records what the device is given: a mono mix at the kit's rate, which SDL spreads over
// every speaker of a wider device since the channel count is not left to the hardware.
TEST_F(MixerAudioDevice, MixesInMonoAndDecodesEachClipOnlyWhenFirstPlayed) {
    TestSupport::TempFolder folder;
    const auto recording = folder.Path() / "out.raw";
    setenv("SDL_AUDIODRIVER", "disk", 1);
    setenv("SDL_DISKAUDIOFILE", recording.c_str(), 1);
    {
        // A separate world, destroyed at the end of this block, so that the mixer is done with the
        // recording before it is read below.
        TestSupport::TestWorld recorded{{"tests/audio/fixtures"}};
        ASSERT_TRUE(InstallAudio(*recorded, AudioBackend::Sdl, 2))
            << (Log::Messages().empty() ? "" : Log::Messages().back());
        auto* mixer = recorded->GetModule<MixerAudio>();
        ASSERT_NE(mixer, nullptr);
        int frequency = 0, channels = 0;
        Uint16 format = 0;
        // Returns 0 when no device is open. The frequency it reports is the one the size
        // calculation below needs.
        ASSERT_NE(Mix_QuerySpec(&frequency, &format, &channels), 0);
        EXPECT_EQ(channels, 1);
        EXPECT_EQ(format, AUDIO_S16SYS);

        std::string error;
        auto chime = AudioClip::LoadAsset(recorded->Assets(), "audio/sfx/chime", error);
        auto pop = AudioClip::LoadAsset(recorded->Assets(), "audio/sfx/pop", error);
        ASSERT_TRUE(chime && pop) << error;
        EXPECT_EQ(mixer->DecodedBytes(), 0u) << "loading a clip decodes nothing";

        auto& source = recorded->CreateObject("Speaker").AddComponent<AudioSource>();
        source.SetClip(chime);
        source.Play();
        source.Play();                                             // decoded once, however often it plays
        // Two bytes a sample: half a second at 44100 Hz would be 0.5 * 44100 * 2 = 44100 bytes.
        // The 5% leaves room for rounding in the length and the conversion, while a second
        // decoding would double the figure and fail.
        double expected = chime->LengthSeconds() * frequency * 2;  // 16-bit mono
        EXPECT_NEAR(static_cast<double>(mixer->DecodedBytes()), expected, expected * 0.05);
        auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
        while (source.IsPlaying() && std::chrono::steady_clock::now() < deadline) {
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
            recorded.Frames(1, 0.01f);
        }
        EXPECT_FALSE(source.IsPlaying());
    }
    unsetenv("SDL_DISKAUDIOFILE");
    unsetenv("SDL_AUDIODRIVER");

    std::ifstream in(recording, std::ios::binary);
    std::vector<char> bytes{std::istreambuf_iterator<char>(in), {}};
    // Halving the byte count drops an odd last byte. The bytes are copied into real 16-bit
    // samples, which keeps the alignment right.
    std::vector<std::int16_t> samples(bytes.size() / 2);
    std::copy_n(bytes.data(), samples.size() * 2, reinterpret_cast<char*>(samples.data()));
    int peak = 0;
    // Widened to int before abs, since -32768 has no positive counterpart in 16 bits.
    for (std::int16_t s : samples) peak = std::max(peak, std::abs(static_cast<int>(s)));
    EXPECT_GT(peak, 1000) << "the recording of " << samples.size() << " samples is silent";
}

TEST_F(MixerAudioDevice, WithoutASoundDeviceTheGameRunsSilentOnTheSimulatedClock) {
    setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
    // Cleared so that the single message counted below is the one from this InstallAudio.
    Log::ClearMessages();
    EXPECT_FALSE(InstallAudio(*world, AudioBackend::Sdl));
    ASSERT_EQ(Log::Messages().size(), 1u);
    EXPECT_NE(Log::Messages()[0].find("the game runs silent"), std::string::npos) << Log::Messages()[0];
    EXPECT_EQ(world->GetModule<MixerAudio>(), nullptr);

    AudioSource& source = MakeSource("audio/sfx/tap");
    source.Play();
    // No real time passes here. The clip still plays after 0.125 s and is over after 0.375 s in
    // all, so the fixture's length must lie between the two.
    world.Frames(1, 0.125f);
    EXPECT_TRUE(source.IsPlaying());
    world.Frames(2, 0.125f);
    EXPECT_FALSE(source.IsPlaying());
    unsetenv("SDL_AUDIODRIVER");
}

}  // namespace
