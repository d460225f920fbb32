/*
 * Tests one sound channel by stepping time by hand and watching its clip source, its callbacks and
 * the state it returns to when idle. The fixture clones a channel from the rig's template and
 * writes the deactivation event into a shared journal, where the tests also write their stop
 * callbacks, so the order of the two can be compared. A play request makes the channel busy at
 * once, updates then work through delay and repeats, and the end of the last play runs the
 * callback before the channel resets.
 */
#include "audio/ZSound.h"

#include <gtest/gtest.h>

#include "audio/support/AudioRig.h"

using Zorvel::Audio::ZSound;

namespace {

class Channel : public ::testing::Test {
protected:
    void SetUp() override {
        Platform::SceneObject* clone = rig.world->CloneUnder(rig.Template()->Object());
        sound = clone->GetComponent<ZSound>();
        // Subscribed before InitSound so that the reset done there reaches the journal as well.
        sound->OnDeactivated.Add([this] { journal.push_back("deactivated"); });
        sound->InitSound();
    }
    // One frame of 0.125 s, with the channel stepped as its manager does.
    void Step() {
        // The frame must run before the update: a play started by UpdateSound then still stands at
        // time 0 when it is counted below.
        rig.world.Frames(1, 0.125f);
        if (sound->IsPlaying()) sound->UpdateSound(0.125f);
        // A play that began in this step has not run yet.
        if (sound->Source()->IsPlaying() && sound->Source()->Time() == 0) ++plays;
    }
    std::shared_ptr<Platform::AudioClip> Tap() {
        std::string error;
        return Platform::AudioClip::LoadAsset(rig.world->Assets(), "audio/sfx/tap", error);  // 0.25 s
    }

    AudioTest::AudioRig rig;
    ZSound* sound = nullptr;
    std::vector<std::string> journal;
    int plays = 0;
};

TEST_F(Channel, StartsIdle) {
    EXPECT_FALSE(sound->IsPlaying());
    EXPECT_FALSE(sound->Object().IsActiveSelf());
    EXPECT_EQ(sound->AudioName(), "");
    EXPECT_EQ(sound->Volume(), 0);
    EXPECT_EQ(journal, std::vector<std::string>{"deactivated"}) << "InitSound resets the channel";
    sound->SetVolume(0.5f);
}

TEST_F(Channel, CountsPlaysRunsTheStopCallbackOnceThenGoesIdle) {
    // The first update takes one step, a 0.25 s delay adds two and each play adds two: three plays
    // without delay need 1 + 3 * 2 = 7 steps, a delay and one play 1 + 2 + 2 = 5.
    struct Case {
        const char* what;
        std::optional<ZSound::PlayOptions> options;
        int stepsUntilIdle;  // steps of 0.125 s until the channel is idle again
        int plays;           // times the 0.25 s clip started
    } cases[] = {
        {"no options: plays once at once", std::nullopt, 2, 1},
        {"three plays back to back from the first update", ZSound::PlayOptions{3, 0}, 7, 3},
        {"no play, callback after the delay", ZSound::PlayOptions{0, 0.25f}, 3, 0},
        {"a delay, then one play", ZSound::PlayOptions{1, 0.25f}, 5, 1},
    };
    for (const Case& c : cases) {
        journal.clear();
        plays = 0;
        sound->PlaySound(Tap(), c.options, [this] { journal.push_back("stopped"); });
        // Without options the clip starts inside PlaySound, so its time has moved past 0 by the
        // end of the first Step, which therefore misses it.
        if (!c.options) ++plays;
        EXPECT_TRUE(sound->IsPlaying()) << c.what << ": busy from the request on, delay included";
        EXPECT_EQ(sound->AudioName(), "tap") << c.what;
        int steps = 0;
        // The limit of 20 turns a channel that never goes idle into a failed count instead of a
        // hang.
        while (sound->IsPlaying() && steps < 20) {
            Step();
            ++steps;
        }
        EXPECT_EQ(steps, c.stepsUntilIdle) << c.what;
        EXPECT_EQ(plays, c.plays) << c.what;
        EXPECT_EQ(journal, (std::vector<std::string>{"stopped", "deactivated"})) << c.what;
        EXPECT_EQ(sound->AudioName(), "") << c.what;
        EXPECT_EQ(sound->Volume(), 0) << c.what;
    }
}

TEST_F(Channel, WithoutEndRepeatsUntilStoppedAndAStopNeverRunsTheCallback) {
    sound->SetVolume(0.5f);
    sound->PlaySound(Tap(), ZSound::PlayOptions{-1, 0}, [this] { journal.push_back("stopped"); });
    for (int i = 0; i < 20; ++i) Step();
    EXPECT_TRUE(sound->IsPlaying());
    // Plays begin in steps 1, 3, 5 and so on up to 19, which makes 10 in 20 steps.
    EXPECT_EQ(plays, 10);
    EXPECT_FLOAT_EQ(sound->Volume(), 0.5f) << "each play starts at the channel's volume";
    journal.clear();
    sound->StopSound();
    // Further steps after the stop would reveal a late callback or a restarted play.
    for (int i = 0; i < 3; ++i) Step();
    EXPECT_EQ(journal, std::vector<std::string>{"deactivated"});
    EXPECT_FALSE(sound->Source()->IsPlaying());
}

}  // namespace
