/*
 * Drives audio sources through frames of chosen length and checks when they count as playing. A
 * source gets its clip first, then Play, and from there on only the frames move its time forward.
 * Stopping is checked right after its cause, before another frame runs, and again after the cause
 * is undone. Steps of 0.125 s are exact in binary, so the end of a clip falls on a known frame.
 */
#include "platform/audio/AudioSource.h"

#include <gtest/gtest.h>

#include "platform/support/TestWorld.h"

using namespace Platform;

namespace {

// Headless: no sound device, so sources run on the simulated clock of frame time.
class AudioSources : public ::testing::Test {
protected:
    // Gives null when the clip cannot be loaded and drops the message; the source without a sound
    // below relies on that.
    std::shared_ptr<AudioClip> Clip(const std::string& name) {
        std::string error;
        return AudioClip::LoadAsset(world->Assets(), "audio/sfx/" + name, error);
    }
    AudioSource& MakeSource(const std::string& clip) {
        auto& source = world->CreateObject("Speaker").AddComponent<AudioSource>();
        source.SetClip(Clip(clip));
        return source;
    }
    TestSupport::TestWorld world{{"tests/audio/fixtures"}};
};

TEST_F(AudioSources, PlayForExactlyTheClipsLengthInFrameTime) {
    AudioSource& source = MakeSource("tap");  // 0.25 s
    // One frame passes before Play, so the 0.125 read below counts from Play and not from the
    // start of the world.
    world.Frames(1, 0.125f);
    source.Play();
    EXPECT_TRUE(source.IsPlaying());
    world.Frames(1, 0.125f);
    EXPECT_TRUE(source.IsPlaying());
    EXPECT_FLOAT_EQ(source.Time(), 0.125f);
    // The second step reaches exactly 0.25 s, which already counts as the end, and the time goes
    // back to 0.
    world.Frames(1, 0.125f);
    EXPECT_FALSE(source.IsPlaying()) << "0.25 s have passed";
    EXPECT_EQ(source.Time(), 0);

    source.SetLoop(true);
    source.Play();
    // Five steps make 0.625 s: two full rounds of 0.25 s and 0.125 s into the third.
    world.Frames(5, 0.125f);
    EXPECT_TRUE(source.IsPlaying());
    EXPECT_FLOAT_EQ(source.Time(), 0.125f) << "0.625 s into a looping 0.25 s clip";
    source.Stop();
    EXPECT_FALSE(source.IsPlaying());
}

TEST_F(AudioSources, StopWhenTheClipChangesTheObjectIsDeactivatedOrTheSourceDisabled) {
    AudioSource& source = MakeSource("pop");
    // Looping keeps the sound from ending by itself, so a stop can only come from the
    // interruption.
    source.SetLoop(true);
    struct Case {
        const char* what;
        std::function<void()> interrupt;
        std::function<void()> undo;
    } cases[] = {
        {"another clip", [&] { source.SetClip(Clip("ding")); }, [] {}},
        {"deactivated", [&] { source.Object().SetActive(false); }, [&] { source.Object().SetActive(true); }},
        {"disabled", [&] { source.enabled = false; }, [&] { source.enabled = true; }},
    };
    for (const Case& c : cases) {
        source.Play();
        world.Frames(1);
        ASSERT_TRUE(source.IsPlaying()) << c.what;
        c.interrupt();
        EXPECT_FALSE(source.IsPlaying()) << c.what;
        world.Frames(2);
        c.undo();
        world.Frames(1);
        EXPECT_FALSE(source.IsPlaying()) << c.what << ": coming back does not resume the sound";
    }
}

TEST_F(AudioSources, NeedAClipAndAnActiveObjectToPlayAndKeepVolumeWithinRange) {
    AudioSource& silent = MakeSource("missing");
    silent.Play();
    EXPECT_FALSE(silent.IsPlaying());

    AudioSource& source = MakeSource("tap");
    source.Object().SetActive(false);
    source.Play();
    EXPECT_FALSE(source.IsPlaying());

    source.SetVolume(1.5f);
    EXPECT_EQ(source.Volume(), 1);
    source.SetVolume(-1);
    EXPECT_EQ(source.Volume(), 0);
}

TEST_F(AudioSources, AutoPlayStartsInTheFirstFrame) {
    AudioSource& source = MakeSource("tap");
    source.autoPlay = true;
    EXPECT_FALSE(source.IsPlaying());
    world.Frames(1);
    EXPECT_TRUE(source.IsPlaying());
}

}  // namespace
