/*
 * Steps a background music manager by hand through scene loads and frames, and checks which track
 * is heard. Init hands over the sets, Load reports a scene change, and Step advances the world and
 * then the manager, so the manager sees what the frame did to the source. The audible track is
 * read from the manager's sound, with an empty name for silence, while CurrentSet tells which set
 * is in charge.
 */
#include "audio/ZBgmManager.h"

#include <gtest/gtest.h>

#include "audio/support/AudioRig.h"

using Zorvel::Audio::ZBgmManager;

namespace {

using Tracks = std::vector<std::string>;

ZBgmManager::BgmsData Set(std::string scene, Tracks names, bool isGlobal = false) {
    ZBgmManager::BgmsData set;
    set.sceneName = std::move(scene);
    set.isGlobal = isGlobal;
    for (auto& name : names) set.bgms.push_back({std::move(name), 0});
    return set;
}

// Music clips: track1 0.5 s, track2 0.25 s, track3 0.125 s.
class Music : public ::testing::Test {
protected:
    void Init(std::vector<ZBgmManager::BgmsData> sets) {
        bgm.bgms = std::move(sets);
        bgm.InitAudioManager();
        bgm.SetVolume(1);
    }
    void Step(float dt = 0.125f) {
        rig.world.Frames(1, dt);
        bgm.UpdateAudio(dt);
    }
    // Each load gets a new handle, so loading the same name twice is a reload and not the same
    // scene instance.
    void Load(const std::string& scene) { bgm.OnChangeScene(Platform::Scene{scene, ++handle}); }
    // The track heard after each of `steps` steps ("" for silence).
    Tracks Listen(int steps) {
        Tracks heard;
        for (int i = 0; i < steps; ++i) {
            Step();
            heard.push_back(bgm.Sound()->Source()->IsPlaying() ? bgm.Sound()->AudioName() : "");
        }
        return heard;
    }
    std::string Now() const { return bgm.Sound()->Source()->IsPlaying() ? bgm.Sound()->AudioName() : ""; }

    AudioTest::AudioRig rig;
    ZBgmManager& bgm = rig.MakeManager<ZBgmManager>("Bgm");
    int handle = 0;
};

TEST_F(Music, ASetPlaysItsTracksInTurnAndStartsAgain) {
    Init({Set("Menu", {"track3", "track2", "track1"})});
    Load("Menu");
    // track3 starts at the load itself and so ends at the first step below. After that a track is
    // heard at as many steps as its length holds eighths of a second: track2 at two, track1 at
    // four.
    EXPECT_EQ(Now(), "track3");
    // Each ended track leaves a frame in which the channel goes idle, then the next one starts.
    EXPECT_EQ(Listen(12), (Tracks{"", "track2", "track2", "", "track1", "track1", "track1", "track1", "",
                                  "track3", "", "track2"}));
}

struct SceneCase {
    const char* scene;
    const char* expected;  // the track heard right after the load, or the current set
    const char* why;
};

TEST_F(Music, FollowsTheScenesSets) {
    const SceneCase cases[] = {
        {"Intro", "", "no set fits and none is current: silent"},
        {"Menu", "track1", "the menu's set starts at its first track"},
        {"Menu", "track1", "reloading the scene does not restart its music"},
        {"Plain", "track1", "a scene that no set fits keeps the music"},
        {"Game", "track2", "another scene's set takes over"},
        {"Menu", "track1", "and back"},
    };
    Init({Set("Menu", {"track1"}), Set("Game", {"track2"})});
    for (const SceneCase& c : cases) {
        float before = bgm.Sound()->Source()->Time();
        Load(c.scene);
        EXPECT_EQ(Now(), c.expected) << c.scene << ": " << c.why;
        // The wording of the reason picks the row for this check; changing that text drops the
        // check.
        if (std::string(c.why).find("does not restart") != std::string::npos) {
            EXPECT_FLOAT_EQ(bgm.Sound()->Source()->Time(), before) << c.why;
        }
        // Moves the track on so that a restart would show: the reload finds track1 at 0.0625 s and
        // not at 0. The steps are too short to end a track within these rows.
        Step(0.0625f);
        if (std::string(c.scene) == "Intro") {
            EXPECT_EQ(bgm.CurrentSet(), nullptr);
        }
    }
}

TEST_F(Music, AGlobalSetOnceCurrentStays) {
    const SceneCase cases[] = {
        {"Menu", "Menu", "the scene's own set comes before the global one in the list"},
        {"Garden", "Anywhere", "the first set that fits is the global one, before Garden's own"},
        {"Menu", "Anywhere", "a global set, once current, stays"},
        {"Garden", "Anywhere", "for every scene"},
    };
    // The first set that fits wins, so the order matters: with Anywhere in front, the first row
    // would already get it.
    Init({Set("Menu", {"track1"}), Set("Anywhere", {"track3"}, true), Set("Garden", {"track2"})});
    for (const SceneCase& c : cases) {
        Load(c.scene);
        ASSERT_NE(bgm.CurrentSet(), nullptr);
        EXPECT_EQ(bgm.CurrentSet()->sceneName, c.expected) << c.scene << ": " << c.why;
        Step(0.0625f);
    }
}

TEST_F(Music, ATrackWithoutAClipIsSkipped) {
    Init({Set("Menu", {"missing", "track3", "nowhere"})});
    Load("Menu");
    // The first name has no clip, so the load leaves silence. Below, track3 ends at the second
    // step, the third to sixth stay silent while the two unknown names take their turns, and the
    // seventh starts track3 again.
    EXPECT_EQ(Now(), "");
    // An unknown track still takes its turn: the channel is woken for it and goes idle again.
    EXPECT_EQ(Listen(7), (Tracks{"track3", "", "", "", "", "", "track3"}));
}

TEST_F(Music, SwitchedOffItKeepsGoingSilentlyAndComesBackWhereItIs) {
    Init({Set("Menu", {"track1", "track2"})});
    Load("Menu");
    bgm.SetVolume(0);
    EXPECT_EQ(Listen(6), (Tracks{"track1", "track1", "track1", "", "track2", "track2"}));
    EXPECT_EQ(bgm.Sound()->Source()->Volume(), 0);
    bgm.SetVolume(1);
    EXPECT_EQ(bgm.Volume(), 1);
    // track2 began at the fifth step with time 0, and the sixth took it on by 0.125 s.
    EXPECT_FLOAT_EQ(bgm.Sound()->Source()->Time(), 0.125f) << "heard from the point the track has reached";
}

}  // namespace
