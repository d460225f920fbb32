/*
 * Checks that an events component turns the clips of an animator into start and complete callbacks
 * that carry the clip's name. On creation it puts one event at time 0 and one at the end of each
 * clip, and the animator raises them as Advance moves the play position over them. The tests move
 * that position by hand and compare the names heard.
 */
#include "tween/ZAnimEvents.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/scene/SceneObject.h"

using Zorvel::Anim::ZAnimEvents;

namespace {

// An object with an animation controller of two states and the events component, as a scene makes it.
struct Character {
    Platform::SceneObject object{"character"};
    Platform::Animator* animator;
    ZAnimEvents* events;
    std::vector<std::string> heard;

    Character() {
        animator = &object.AddComponent<Platform::Animator>();
        // The fields are name, length and whether it loops. They are filled in before either
        // OnCreated runs, since the events found on a clip carry its state's name and length.
        animator->states = {{"idle", 1.f, true}, {"jump", 0.5f, false}};
        events = &object.AddComponent<ZAnimEvents>();
        events->OnCreated();
        animator->OnCreated();
        // The handlers hold this, so a Character has to stay where it was built.
        events->OnAnimStart.Add([this](const std::string& name) { heard.push_back("start " + name); });
        events->OnAnimComplete.Add([this](const std::string& name) { heard.push_back("complete " + name); });
    }
};

}  // namespace

TEST(ZAnimEvents, RegistersAStartAndAnEndEventOnEveryClip) {
    Character c;
    const auto& clips = c.animator->Clips();
    ASSERT_EQ(clips.size(), 2u);
    const auto& jump = clips[1]->Events();
    ASSERT_EQ(jump.size(), 2u);
    EXPECT_EQ(jump[0].time, 0.f);
    EXPECT_EQ(jump[0].functionName, "HandleAnimationStart");
    EXPECT_EQ(jump[0].stringParameter, "jump");
    EXPECT_EQ(jump[1].time, 0.5f);
    EXPECT_EQ(jump[1].functionName, "HandleAnimationComplete");
}

TEST(ZAnimEvents, ReportsTheStartAndEndOfEachPlayedClip) {
    Character c;
    c.animator->Advance(0.4f);  // the first state plays from the start
    c.animator->Advance(0.4f);
    // The position passes the length of 1 at 1.2, so the end of one round and the start of the
    // next are heard in the same call.
    c.animator->Advance(0.4f);  // loops past its end
    EXPECT_EQ(c.heard, (std::vector<std::string>{"start idle", "complete idle", "start idle"}));

    c.heard.clear();
    ASSERT_TRUE(c.animator->Play("jump"));
    c.animator->Advance(0.3f);
    // At 0.6 the clip has passed its length of 0.5 and completes. The third call adds nothing.
    c.animator->Advance(0.3f);
    c.animator->Advance(0.3f);  // a clip that does not loop stops at its end
    EXPECT_EQ(c.heard, (std::vector<std::string>{"start jump", "complete jump"}));
    EXPECT_FALSE(c.animator->IsPlaying());
    EXPECT_FALSE(c.animator->Play("fly"));
}

TEST(ZAnimEvents, AnEventMaySwitchTheState) {
    Character c;
    // Added after the handler that fills heard, so the completed jump is logged before the state
    // changes.
    c.events->OnAnimComplete.Add([&](const std::string& name) {
        if (name == "jump") c.animator->Play("idle");
    });
    c.animator->Play("jump");
    c.animator->Advance(0.6f);
    EXPECT_EQ(c.animator->CurrentStateName(), "idle");
    // Play raises nothing by itself; the start of idle is heard with the next Advance. For the
    // same reason the first idle, replaced before it ever advanced, is missing from the list.
    c.animator->Advance(0.1f);
    EXPECT_EQ(c.heard, (std::vector<std::string>{"start jump", "complete jump", "start idle"}));
}
