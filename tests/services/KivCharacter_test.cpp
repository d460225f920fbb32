/*
 * Drives a character by hand and checks its moves, waits, animations, parts and reset, then two
 * small helpers: one that hands out material copies and one that copies a canvas's scale to a
 * root. The fixture builds the character with an animator and a hidden part before InitCharacter.
 * After that, time passes for it just through UpdateCharacter, so each test counts its steps of
 * 0.1 seconds. Callbacks and published values are noted and compared, which shows both that they
 * came and how often.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/anim/Animator.h"
#include "platform/core/Log.h"
#include "platform/render/Material.h"
#include "platform/scene/RectTransform.h"
#include "platform/scene/SceneObject.h"
#include "platform/support/TestWorld.h"
#include "platform/ui/Canvas.h"
#include "services/KivCharacter.h"
#include "services/KivMaterialToggler.h"
#include "services/ZScaleFitCanvas.h"

namespace {

using Platform::Vec3;

// A part that notes what the character asks of it.
class Tail : public Platform::Component, public Kiv::ICharacterPart {
    PLATFORM_COMPONENT(Tail, Platform::Component)

    void InitCharacterPart(Kiv::KivCharacter& c) override { character = &c; }
    // Adds up the time instead of counting calls, so a wrong dt would show as well.
    void UpdateCharacterPart(float dt) override { stepped += dt; }

    Kiv::KivCharacter* character = nullptr;
    float stepped = 0;
};

class KivCharacterTest : public ::testing::Test {
protected:
    KivCharacterTest() {
        Platform::SceneObject& body = world->CreateObject("Chef");
        // Three different values, so mixed-up axes would show. This is also the place that
        // ResetPos returns to.
        body.GetTransform().SetPosition({1, 2, 3});
        auto states = std::make_unique<Platform::Animator>();
        states->states = {{"idle", 1, true}, {"wave", 0.5f, false}};
        auto& animator = static_cast<Platform::Animator&>(body.AddComponent(std::move(states)));
        character = &body.AddComponent<Kiv::KivCharacter>();
        character->animator = &animator;
        Platform::SceneObject& hidden = world->CreateObject("Tail", &body);
        // Inactive on purpose: the character must find and step hidden parts too.
        hidden.SetActive(false);
        tail = &hidden.AddComponent<Tail>();
        character->IsMoving.Subscribe([this](bool moving) { movingHeard.push_back(moving); });
        // Last, once the animator, the part and the subscription are in place.
        character->InitCharacter();
    }
    void Steps(int n, float dt = 0.1f) {
        for (int i = 0; i < n; ++i) character->UpdateCharacter(dt);
    }
    Vec3 At() const { return character->GetTransform().Position(); }

    TestSupport::TestWorld world;
    Kiv::KivCharacter* character = nullptr;
    Tail* tail = nullptr;
    std::vector<bool> movingHeard;
};

TEST_F(KivCharacterTest, StartsAndStepsEveryPartItHoldsHiddenOnesToo) {
    ASSERT_EQ(character->Parts().size(), 1u);
    EXPECT_EQ(tail->character, character);
    Steps(3);
    EXPECT_NEAR(tail->stepped, 0.3f, 1e-5f);
}

TEST_F(KivCharacterTest, AMoveGoesInAStraightLineAfterItsDelayKeepsItsDepthAndEndsOnce) {
    int done = 0;
    // A target, a duration of 1, a delay of 0.5 and the end callback. The target's depth of -7 is
    // ignored; the character keeps its 3.
    character->Move(Vec3(5, 10, -7), 1, 0.5f, [&] { ++done; });
    // Moving is published at once, while the delay still runs.
    EXPECT_EQ(movingHeard, std::vector<bool>{true});
    Steps(5);  // the delay
    EXPECT_NEAR(At().x, 1, 1e-4f);
    Steps(5);  // on the way, on the line from (1, 2) to (5, 10)
    EXPECT_GT(At().x, 1.5f);
    EXPECT_LT(At().x, 4.5f);
    // The line rises (10 - 2) / (5 - 1) = 2 for each unit of x; at x = 3, for example, y must be
    // 6. The wide bounds on x leave the speed along the line open.
    EXPECT_NEAR(At().y, 2 + 2 * (At().x - 1), 1e-3f);
    EXPECT_EQ(At().z, 3);
    // Brings the total to 1.6 seconds against the 1.5 needed; the extra step absorbs rounding, and
    // the end position is then exact.
    Steps(6);
    EXPECT_EQ(At(), Vec3(5, 10, 3));
    EXPECT_EQ(done, 1);
    EXPECT_EQ(movingHeard, (std::vector<bool>{true, false}));
    Steps(10);
    EXPECT_EQ(done, 1);
}

TEST_F(KivCharacterTest, ANewMoveReplacesTheRunningOneWhoseEndNeverComes) {
    int first = 0, second = 0;
    character->Move(Vec3(9, 2, 0), 1, [&] { ++first; });
    Steps(5);
    // MoveX changes x alone, starting from wherever the first move had got to; y and z stay at 2
    // and 3.
    character->MoveX(-1, 0.5f, [&] { ++second; });
    Steps(10);
    EXPECT_EQ(first, 0);
    EXPECT_EQ(second, 1);
    EXPECT_EQ(At(), Vec3(-1, 2, 3));
}

TEST_F(KivCharacterTest, AMoveStartedWhenOneEndsStartsFromItsEnd) {
    // The second move begins inside the first one's end callback. The first must already be
    // finished and the character at its target by then, or the new move would start short or be
    // cleared away.
    character->Move(Vec3(4, 2, 0), 0.5f, [&] { character->Move(Vec3(4, 8, 0), 0.5f); });
    Steps(6);
    EXPECT_NEAR(At().x, 4, 1e-4f) << "the second move starts where the first ended";
    Steps(6);
    EXPECT_EQ(At(), Vec3(4, 8, 3));
}

TEST_F(KivCharacterTest, AWaitCallsBackOnceAfterItsTime) {
    int done = 0;
    // Between two steps on purpose: three make 0.3 and four make 0.4, so rounding cannot decide
    // the outcome.
    character->Delay(0.35f, [&] { ++done; });
    Steps(3);
    EXPECT_EQ(done, 0);
    EXPECT_TRUE(character->IsWaiting());
    Steps(1);
    EXPECT_EQ(done, 1);
    EXPECT_FALSE(character->IsWaiting());
    Steps(5);
    EXPECT_EQ(done, 1);
}

TEST_F(KivCharacterTest, PlayingAnAnimationPublishesItsIdAndPlaysTheState) {
    std::vector<std::string> heard;
    character->CurAnimId.Subscribe([&](const std::string& id) { heard.push_back(id); });
    character->PlayAnim("wave");
    // An empty id is ignored: nothing is published and the wave state stays.
    character->PlayAnim("");
    EXPECT_EQ(heard, std::vector<std::string>{"wave"});
    EXPECT_EQ(character->animator->CurrentStateName(), "wave");
}

TEST_F(KivCharacterTest, ResetPutsItBackDropsTheMoveAndTheWaitAndItIsNoLongerMoving) {
    int done = 0;
    character->Move(Vec3(9, 9, 0), 1, [&] { ++done; });
    character->Delay(2, [&] { ++done; });
    // Half a second in, both the move and the wait are still pending. The 20 steps after the reset
    // pass both of their end times, yet neither callback comes.
    Steps(5);
    character->ResetPos();
    EXPECT_EQ(At(), Vec3(1, 2, 3));
    EXPECT_EQ(movingHeard, (std::vector<bool>{true, false}));
    Steps(20);
    EXPECT_EQ(At(), Vec3(1, 2, 3));
    EXPECT_EQ(done, 0);
}

TEST(KivMaterialToggler, EachCallPublishesAFreshCopyOfItsMaterial) {
    auto first = std::make_shared<Platform::Material>("Sprite");
    auto second = std::make_shared<Platform::Material>("Fill");
    second->SetFloat("_Fill", 0.25f);
    Kiv::KivMaterialToggler toggler(first, second);
    EXPECT_EQ(toggler.CurMaterial.Value(), nullptr);
    toggler.SetSecond();
    auto taken = toggler.CurMaterial.Value();
    ASSERT_NE(taken, nullptr);
    EXPECT_NE(taken, second);
    // A different object with equal content.
    EXPECT_EQ(*taken, *second);
    taken->SetFloat("_Fill", 1);
    EXPECT_EQ(second->GetFloat("_Fill"), 0.25f) << "the original is untouched";
    toggler.SetSecond();
    // taken still holds the earlier copy, so its address cannot have been reused and comparing
    // pointers is sound.
    EXPECT_NE(toggler.CurMaterial.Value(), taken) << "a new copy every time";
    toggler.SetFirst();
    EXPECT_EQ(toggler.CurMaterial.Value()->Shader(), "Sprite");
}

TEST(ZScaleFitCanvas, GivesItsRootTheCanvassScaleWhenItIsCreated) {
    TestSupport::TestWorld world;
    world->SetScreen(1280, 720, 160);
    auto& canvasObject = world->CreateObject("Canvas");
    canvasObject.UseTransform<Platform::RectTransform>();
    canvasObject.AddComponent<Platform::Canvas>();
    auto& root = world->CreateObject("World UI");
    auto& fit = world->CreateObject("Fit");
    auto& noRoot = world->CreateObject("No root");
    auto& rescale = fit.AddComponent<Zorvel::UI::ZScaleFitCanvas>();
    rescale.canvasObject = &canvasObject.GetTransform();
    rescale.rootObject = &root.GetTransform();
    rescale.ReScale();
    // A screen 1280 wide gives 1280 / 1920, about 0.667.
    EXPECT_NEAR(root.GetTransform().LocalScale().x, 1280.f / 1920, 1e-4f);
    // Without a canvas it does nothing; without a root it says so.
    auto& lonely = noRoot.AddComponent<Zorvel::UI::ZScaleFitCanvas>();
    lonely.ReScale();
    lonely.canvasObject = &canvasObject.GetTransform();
    lonely.ReScale();
    int said = 0;
    // Each match adds 1. A total of 1 over both calls shows that the one without a canvas stayed
    // silent.
    for (const std::string& m : Platform::Log::Messages())
        said += m.find("\"/No root\"") != std::string::npos;
    EXPECT_EQ(said, 1);
}

}  // namespace
