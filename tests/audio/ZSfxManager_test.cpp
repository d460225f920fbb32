/*
 * Checks how a sound effects manager hands out its 16 channels. A request takes a free channel and
 * adds it to the end of CurrentPlaying, so that list runs from the oldest sound to the newest; a
 * stop or a natural end takes it out. Step advances the world and then the manager, which is when
 * ended sounds are noticed. The expected step counts rest on the clip lengths: tap lasts 0.25 s,
 * ding 0.125 s and pop 0.5 s.
 */
#include "audio/ZSfxManager.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "audio/support/AudioRig.h"

using Zorvel::Audio::ZSfxManager;
using Zorvel::Audio::ZSound;

namespace {

class SoundEffects : public ::testing::Test {
protected:
    void SetUp() override { Init(); }
    void Init() {
        sfx.InitAudioManager();
        // Drops what was logged while starting up, so a test sees just the messages it causes.
        rig.logged.clear();
    }
    // One frame, with the manager stepped as the audio system does.
    void Step(float dt = 0.125f) {
        rig.world.Frames(1, dt);
        sfx.UpdateAudio(dt);
    }
    // Fills every channel with "pop" (0.5 s).
    void FillWithPop() {
        for (int i = 0; i < 16; ++i) sfx.PlaySound("pop");
        ASSERT_EQ(sfx.CurrentPlaying().size(), 16u);
    }
    std::vector<std::string> PlayingNames() const {
        std::vector<std::string> names;
        for (ZSound* sound : sfx.CurrentPlaying()) names.push_back(sound->AudioName());
        return names;
    }

    AudioTest::AudioRig rig;
    ZSfxManager& sfx = rig.MakeManager<ZSfxManager>("Sfx");
};

TEST_F(SoundEffects, ClonesSixteenIdleChannelsNamedAfterTheTemplateAtFullVolume) {
    ASSERT_EQ(sfx.Sources().size(), 16u);
    EXPECT_EQ(sfx.Object().ChildCount(), 16u);
    for (ZSound* sound : sfx.Sources()) {
        EXPECT_EQ(&sound->Object(), sfx.Object().Child(sound->Object().SiblingIndex()));
        EXPECT_EQ(sound->Object().Name(), "Channel");
        EXPECT_FALSE(sound->IsPlaying());
    }
    EXPECT_EQ(sfx.Volume(), 1);
    EXPECT_TRUE(sfx.CurrentPlaying().empty());
}

TEST_F(SoundEffects, TheSeventeenthSoundIsDroppedUnlessItRecyclesAChannel) {
    FillWithPop();
    sfx.PlaySound("tap");
    EXPECT_FALSE(sfx.IsSoundPlaying("tap")) << "a busy channel is never taken over";
    EXPECT_EQ(sfx.CurrentPlaying().size(), 16u);
    // Running out of channels is not reported: the dropped request leaves no message.
    EXPECT_TRUE(rig.logged.empty());

    // No "tap" plays: the oldest channel makes room, and goes to the end of the list.
    ZSound* oldest = sfx.CurrentPlaying().front();
    sfx.PlayRecycleSound("tap");
    EXPECT_EQ(sfx.CurrentPlaying().back(), oldest);
    EXPECT_EQ(oldest->AudioName(), "tap");

    // "tap" plays now: it is the one that makes room for another "tap".
    ZSound* firstPop = sfx.CurrentPlaying().front();
    // The flag asks for recycling as PlayRecycleSound does. The stopped channel is then the one
    // free channel, so the new tap gets it back and the order stays.
    sfx.PlaySound("tap", true, {});
    EXPECT_EQ(sfx.CurrentPlaying().back(), oldest);
    EXPECT_EQ(sfx.CurrentPlaying().front(), firstPop);
    EXPECT_EQ(sfx.CurrentPlaying().size(), 16u);

    // With a channel free, recycling stops nothing.
    sfx.StopAudioByName("tap");
    EXPECT_EQ(sfx.CurrentPlaying().size(), 15u);
    sfx.PlayRecycleSound("pop");
    EXPECT_EQ(sfx.CurrentPlaying().size(), 16u);
    EXPECT_EQ(sfx.CurrentPlaying().front(), firstPop);
}

TEST_F(SoundEffects, PlayAfterStopStopsTheSameClipElseTheOldestSound) {
    sfx.PlaySound("pop");
    sfx.PlaySound("ding");
    // Stopping ding frees the second channel while pop keeps the first, so ding returns to the
    // second and again stands last.
    sfx.PlayAfterStop("ding");
    EXPECT_EQ(PlayingNames(), (std::vector<std::string>{"pop", "ding"}));
    EXPECT_EQ(sfx.GetPlayingSound("ding"), sfx.Sources()[1]) << "the freed channel is the first free one";

    sfx.PlayAfterStop("tap");
    EXPECT_EQ(PlayingNames(), (std::vector<std::string>{"ding", "tap"}))
        << "tap was not playing: pop stopped";
    EXPECT_EQ(sfx.GetPlayingSound("pop"), nullptr);
}

TEST_F(SoundEffects, StopsNeverRunStopCallbacksANaturalEndRunsItOnceBeforeTheChannelIsFreed) {
    std::vector<std::string> journal;
    auto note = [&](const char* what) { return [&journal, what] { journal.push_back(what); }; };
    struct Case {
        const char* what;
        std::function<void()> stop;
    } stops[] = {
        {"StopAudioByName", [&] { sfx.StopAudioByName("tap"); }},
        {"StopAllAudio", [&] { sfx.StopAllAudio(); }},
        {"StopCurrentPlaying", [&] { sfx.StopCurrentPlaying("tap"); }},
        {"recycling",
         [&] {
             // Together with the tap already playing these fill the 16 channels; the recycling
             // request then stops that tap and starts one without a callback.
             for (int i = 0; i < 15; ++i) sfx.PlaySound("pop");
             sfx.PlayRecycleSound("tap");
         }},
    };
    for (const Case& c : stops) {
        journal.clear();
        sfx.PlaySound("tap", std::nullopt, note("stopped"));
        c.stop();
        // Five steps make 0.625 s, longer than the longest clip here, so a callback that was
        // merely delayed would have shown up.
        for (int i = 0; i < 5; ++i) Step();
        EXPECT_TRUE(journal.empty()) << c.what;
        sfx.StopAllAudio();
    }

    journal.clear();
    // The callback looks at the list itself, which shows whether the channel is still listed while
    // it runs; a single entry afterwards shows that it ran once.
    sfx.PlaySound("tap", std::nullopt, [&] {
        journal.push_back(sfx.IsSoundPlaying("tap") ? "stopped while listed" : "stopped after leaving");
    });
    for (int i = 0; i < 5; ++i) Step();
    EXPECT_EQ(journal, std::vector<std::string>{"stopped while listed"});
    EXPECT_TRUE(sfx.CurrentPlaying().empty());
}

TEST_F(SoundEffects, AChannelEndsWhenItsPlaysAreUsedUpAndIsPlayingCoversTheDelay) {
    sfx.PlaySound("tap", ZSound::PlayOptions{2, 0.25f});
    EXPECT_TRUE(sfx.IsSoundPlaying("tap"));
    EXPECT_FALSE(sfx.GetPlayingSound("tap")->Source()->IsPlaying()) << "not audible during the delay";
    sfx.PlaySound("ding");  // 0.125 s, once
    int steps = 0;
    std::vector<std::size_t> playing;
    // The limit of 20 ends the loop if a channel is never freed; the expected seven steps stay
    // well below it.
    while (!sfx.CurrentPlaying().empty() && steps < 20) {
        Step();
        ++steps;
        playing.push_back(sfx.CurrentPlaying().size());
    }
    // ding ends at the first step; tap waits 0.25 s (three steps), then sounds twice (four steps).
    EXPECT_EQ(playing, (std::vector<std::size_t>{1, 1, 1, 1, 1, 1, 0}));
}

TEST_F(SoundEffects, NamesThatAreEmptyOrMissingPlayNothingAMissingOneIsSearchedOnceLoggedEachTime) {
    sfx.PlaySound("");
    EXPECT_TRUE(rig.logged.empty());
    EXPECT_TRUE(sfx.CurrentPlaying().empty());

    sfx.PlaySound("late");
    // The clip appears afterwards; the manager does not look again.
    TestSupport::TempFolder extra;
    std::filesystem::create_directories(extra.Path() / "audio/sfx");
    std::filesystem::copy_file(
        std::filesystem::path(PIZZA_SOURCE_DIR) / "tests/audio/fixtures/audio/sfx/tap.wav",
        extra.Path() / "audio/sfx/late.wav");
    // From here the clip could be found, so the second request shows that the first miss is
    // remembered.
    rig.world->Assets().AddRoot(extra.Path());
    sfx.PlaySound("late");
    EXPECT_EQ(rig.logged, (std::vector<std::string>(2, "<color=yellow>sfx: late not found</color>")));
    EXPECT_TRUE(sfx.CurrentPlaying().empty());
}

TEST_F(SoundEffects, PreloadingReadsTheWholeFolderAtStart) {
    TestSupport::TempFolder extra;
    std::filesystem::create_directories(extra.Path() / "audio/sfx");
    auto file = extra.Path() / "audio/sfx/early.wav";
    rig.world->Assets().AddRoot(extra.Path());
    for (bool preload : {false, true}) {
        std::filesystem::copy_file(
            std::filesystem::path(PIZZA_SOURCE_DIR) / "tests/audio/fixtures/audio/sfx/tap.wav", file);
        auto& manager = rig.MakeManager<ZSfxManager>(preload ? "Preloaded" : "OnDemand");
        // Must be set before the initialisation, which is when the folder is read.
        manager.isPreLoad = preload;
        manager.InitAudioManager();
        std::filesystem::remove(file);  // gone before the first request
        manager.PlaySound("early");
        // With the file gone, a sound can come just from a clip read earlier, so playing must
        // match preload.
        EXPECT_EQ(manager.IsSoundPlaying("early"), preload);
    }
}

TEST_F(SoundEffects, WithSoundEffectsOffSoundsStillTakeChannelsSilentlyAndVolumeChangesAreHeardAtOnce) {
    sfx.SetVolume(0);
    sfx.PlaySound("pop");
    EXPECT_TRUE(sfx.IsSoundPlaying("pop"));
    ZSound* pop = sfx.GetPlayingSound("pop");
    EXPECT_EQ(pop->Source()->Volume(), 0);
    // The source runs at volume 0 and is not held back, so raising the volume makes it heard in
    // mid-play.
    EXPECT_TRUE(pop->Source()->IsPlaying());
    sfx.SetVolume(1);
    EXPECT_EQ(pop->Source()->Volume(), 1);
    EXPECT_EQ(sfx.Volume(), 1);
}

TEST_F(SoundEffects, ASoundForAContinuousActionIsNotStackedWhileItPlays) {
    for (int i = 0; i < 3; ++i) {
        // The three requests fall at 0, 0.0625 and 0.125 s, within the 0.25 s of the first tap.
        sfx.PlaySoundIfNotPlaying("tap");
        Step(0.0625f);
    }
    EXPECT_EQ(PlayingNames(), std::vector<std::string>{"tap"});
    // Six steps in total make 0.375 s, past the end of the tap, so the next request starts a new
    // sound.
    for (int i = 0; i < 3; ++i) Step(0.0625f);
    sfx.PlaySoundIfNotPlaying("tap");
    EXPECT_EQ(PlayingNames(), std::vector<std::string>{"tap"});
    EXPECT_FLOAT_EQ(sfx.GetPlayingSound("tap")->Source()->Time(), 0)
        << "the first one ended; a new one began";
}

}  // namespace
