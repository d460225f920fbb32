/*
 * Tests how a food button slides, waits, shakes and answers taps, and how these activities replace
 * one another. A slide, a shake and a delay can each be under way, and a newer request of the same
 * sort takes over from the older one, whose callback is then dropped. Callbacks write words into a
 * shared list, so order and omissions can be checked after a number of frames. The last tests
 * cover a button that opens a store page and the choice of a background picture.
 */
#include <gtest/gtest.h>

#include <utility>

#include "engine/ZEngine.h"
#include "food/KivFoodBtnRateUs.h"
#include "food/KivFoodGameBg.h"
#include "food/KivFoodGameButton.h"
#include "food/KivFoodSystem.h"
#include "food/support/FoodWorld.h"
#include "platform/app/UrlOpener.h"
#include "platform/scene/RectTransform.h"
#include "services/support/GateFinger.h"

namespace {

using FoodTest::FoodWorld;
using Kiv::Food::KivFoodGameButton;
using Platform::Vec2;
using Lines = std::vector<std::string>;

class ButtonTest : public ::testing::Test {
protected:
    ButtonTest() {
        // A constructor cannot use the ASSERT macros, which return from the function, so a failed
        // load is recorded with EXPECT.
        EXPECT_TRUE(food.Load("Buttons")) << food.world->LastLoadError();
        food.Frames(1);
        next = food.Object("/Root/Canvas/Next")->GetComponent<KivFoodGameButton>();
    }
    Vec2 Pos(const KivFoodGameButton& b) const {
        // The cast to a reference throws if the button has no RectTransform, so a wrong scene
        // fails at once and gives no false position.
        return dynamic_cast<const Platform::RectTransform&>(b.GetTransform()).anchoredPosition;
    }
    bool Shown(const KivFoodGameButton& b) const { return b.Object().IsActiveSelf(); }
    float Rotation(const KivFoodGameButton& b) const { return b.GetTransform().LocalRotation(); }
    // Hands out the lines and leaves the list empty, so each check sees what was added since the
    // one before.
    Lines Take() { return std::exchange(seen, {}); }

    FoodWorld food;
    KivFoodGameButton* next = nullptr;
    Lines seen;
};

TEST_F(ButtonTest, ShowingSlidesTheButtonInAlongABentPathAndHidingEndsWithItInactive) {
    next->Show(true, [this] { seen.push_back("shown"); });
    EXPECT_TRUE(Shown(*next)) << "active as the slide begins";
    EXPECT_TRUE(next->IsMoving());
    // After 9 frames the button is between its hidden place at x 200 and its shown place at x
    // -200; the next 12 frames complete the slide.
    food.Frames(9);
    Vec2 midway = Pos(*next);
    EXPECT_LT(midway.x, 200);
    EXPECT_GT(midway.x, -200);
    EXPECT_LT(midway.y, 150) << "the path bends below the straight line";
    food.Frames(12);
    EXPECT_EQ(Take(), Lines{"shown"});
    EXPECT_FALSE(next->IsMoving());
    // Compared without tolerance: the slide ends exactly on its target.
    EXPECT_EQ(Pos(*next).x, -200);

    // The callback records whether the button is active at that moment; a bool is written as 0 or
    // 1, so "hidden 0" means it was already inactive.
    next->Show(false, [this] { seen.push_back("hidden " + std::to_string(Shown(*next))); });
    EXPECT_TRUE(Shown(*next)) << "visible while it slides out";
    food.Frames(21);
    EXPECT_EQ(Take(), Lines{"hidden 0"}) << "inactive before onDone";
    EXPECT_EQ(Pos(*next).x, 200);
}

TEST_F(ButtonTest, ASecondShowDuringTheSlideStartsAgainFromWhereTheButtonIsAndDropsTheFirstOnDone) {
    next->Show(true, [this] { seen.push_back("first"); });
    food.Frames(8);
    Vec2 midway = Pos(*next);
    next->Show(true, [this] { seen.push_back("second"); });
    // One frame is enough to tell a slide that goes on from the present place from one that begins
    // again.
    food.Frames(1);
    Vec2 after = Pos(*next);
    EXPECT_LT(std::abs(after.x - midway.x), 60) << "no jump back to the start";
    food.Frames(25);
    // The 25 frames would suffice for either slide, so the absence of "first" shows that its
    // callback was dropped.
    EXPECT_EQ(Take(), Lines{"second"});
    EXPECT_EQ(Pos(*next).x, -200);
}

TEST_F(ButtonTest, ADelayedShowWaitsAndTheOneDelaySlotLetsTheLatestWaitWin) {
    next->Show(
        true, [this] { seen.push_back("shown"); }, 0.5f);
    food.Frames(25);
    EXPECT_FALSE(Shown(*next)) << "still waiting";
    // The endless shake needs the delay slot for its own pause, and by taking it cancels the show
    // that was waiting there.
    next->ShakeInfinitely(0.2f, 5, 0.3f);
    food.Frames(80);
    EXPECT_EQ(Take(), Lines{}) << "the endless shake took the delay slot: the delayed show is cancelled";
    EXPECT_FALSE(Shown(*next));
    // The endless shake alternates between rocking and pausing, so either state proves that it is
    // alive.
    EXPECT_TRUE(next->IsShaking() || next->IsWaiting());

    // Between two shakes the endless shake waits in the slot; a delayed show then takes it over.
    ASSERT_TRUE(food.FramesUntil([&] { return next->IsWaiting() && !next->IsShaking(); }, 2));
    next->Show(
        true, [this] { seen.push_back("shown"); }, 0.2f);
    // Long enough for the 0.2 s delay and the slide after it. Taking the slot also ends the
    // endless shake, which would have started again from there.
    food.Frames(120);
    EXPECT_EQ(Take(), Lines{"shown"});
    EXPECT_FALSE(next->IsWaiting()) << "the delayed show took the slot: no more shakes are waiting";
    food.Frames(60);
    EXPECT_FALSE(next->IsShaking());
    EXPECT_EQ(Rotation(*next), 0);
}

TEST_F(ButtonTest, ATapDuringTheShowSlideDoesNotRunTheNewActionAfterwardsEveryTapRunsItAfterTheTapSound) {
    next->Show(true);
    food.Frames(20);
    int taps = 0;
    // This listener belongs to the time before the new action and should answer until the
    // replacement takes place.
    next->OnTap([&] { seen.push_back("old"); });
    next->Show(false);
    food.Frames(20);
    next->ShowThenOnTap([&] {
        ++taps;
        // Asked from inside the action, so a playing sound proves that it was started before the
        // action ran.
        seen.push_back(food.Playing("tap") > 0 ? "new, after the tap sound" : "new, in silence");
    });
    // Three frames leave the button in the middle of its slide, where it can already be tapped.
    food.Frames(3);
    food.Tap(next->Object());
    EXPECT_EQ(Take(), Lines{"old"}) << "the new action waits for the end of the slide";
    food.Frames(20);
    food.Tap(next->Object());
    food.Tap(next->Object());
    EXPECT_EQ(taps, 2);
    // Neither line is "old": the end of the slide replaced the earlier listener and did not add a
    // second one.
    EXPECT_EQ(Take(), (Lines{"new, after the tap sound", "new, after the tap sound"}))
        << "the sound comes first";

    next->RemoveTapListeners();
    food.Tap(next->Object());
    EXPECT_EQ(taps, 2);
}

TEST_F(ButtonTest, AShakeRocksTheButtonEndsOnceAndAShakeStartedDuringAnotherReplacesIt) {
    next->Show(true);
    int first = 0;
    // The third argument is the widest angle: this shake would reach 10 degrees, and the one that
    // replaces it reaches 6.
    next->Shake(4, 0.1f, 10, [&] { ++first; });
    food.Frames(10);
    EXPECT_NE(Rotation(*next), 0);
    float widest = 0;
    next->Shake(2, 0.1f, 6, [this] { seen.push_back("done shaking " + std::to_string(next->IsShaking())); });
    // The widest angle is measured after the replacement, so a result near 6 shows that the 10
    // degree shake no longer moves the button.
    for (int i = 0; i < 40; ++i) {
        food.Frames(1);
        widest = std::max(widest, std::abs(Rotation(*next)));
    }
    // A shake that is replaced does not count as finished, so its callback never runs.
    EXPECT_EQ(first, 0);
    EXPECT_EQ(Take(), Lines{"done shaking 1"}) << "onDone comes before the slot is cleared";
    EXPECT_FALSE(next->IsShaking());
    EXPECT_NEAR(widest, 6, 0.5f);
    EXPECT_EQ(Rotation(*next), 0);
}

TEST_F(ButtonTest, AShakeStartedFromTheEndOfTheLastOneGoesOn) {
    next->Show(true);
    // The first callback starts a second shake while the slot still holds the first. The clearing
    // that follows must leave the newer shake in place.
    next->Shake(2, 0.1f, 10, [this] { next->Shake(2, 0.1f, 10, [this] { seen.push_back("second done"); }); });
    food.Frames(30);
    EXPECT_TRUE(next->IsShaking())
        << "clearing the first shake's slot must not drop the one its onDone began";
    // The first 30 frames end the first shake and reach into the second; these 30 finish it.
    food.Frames(30);
    EXPECT_EQ(Take(), Lines{"second done"});
    EXPECT_FALSE(next->IsShaking());
}

TEST_F(ButtonTest, AnEndlessShakeKeepsRockingWhileTheButtonSlidesOutAndStaysHidden) {
    next->Show(true);
    food.Frames(20);
    next->OnTap([this] { seen.push_back("tap"); });
    next->ShakeInfinitely(0.3f, 5, 1);
    // Chosen so that a shake is under way when the button is hidden, which the next check makes
    // sure of.
    food.Frames(65);
    ASSERT_TRUE(next->IsShaking());
    next->RemoveTapListenersAndHide();
    food.Frames(25);
    EXPECT_FALSE(Shown(*next));
    int shakes = 0;
    // Starting from true keeps a shake that is already running out of the count; a shake is
    // counted when it begins after a still frame.
    bool wasShaking = true;
    for (int i = 0; i < 300; ++i) {
        food.Frames(1);
        if (next->IsShaking() && !wasShaking) ++shakes;
        wasShaking = next->IsShaking();
    }
    EXPECT_GE(shakes, 2) << "one shake a second, hidden or not";
}

TEST_F(ButtonTest, RateUsPlaysTheTapSendsRateUsAndOpensTheStorePageThroughTheGrownUpCheck) {
    auto* rate = food.Object("/Root/Canvas/RateUs")->GetComponent<Kiv::Food::KivFoodBtnRateUs>();
    food.Tap(rate->Object());
    EXPECT_EQ(food.Playing("tap"), 1);
    // Read straight after the tap with no frame between, so the event is sent at once and does not
    // wait for the check to be passed.
    Lines events = food.AnalyticsEvents();
    ASSERT_EQ(events.size(), 1u);
    EXPECT_NE(events[0].find("rate_us"), std::string::npos) << events[0];
    // A reference to the live list: the same variable is empty here and holds the address after
    // the check is passed.
    const auto& opened = Platform::UrlOpener::Of(*food.world).Opened();
    EXPECT_TRUE(opened.empty()) << "not before the check";
    // Lets the check appear before the helper answers it.
    food.Frames(20);
    ServicesTest::GateFinger::Pass(food);
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_NE(opened[0].find("com.kiv.pizza"), std::string::npos) << opened[0];
}

TEST(FoodBackground, PicksThePictureOfTheChosenFoodAndSaysOnceWhenThereIsNone) {
    // One name with a picture, an empty name and an unknown one. Each gets a new world, so the
    // errors and the chosen food of one round do not reach the next.
    for (std::string chosen : {"kitchen", "", "nosuchfood"}) {
        FoodWorld food;
        // The choice is made before the scene loads, because the background picks its picture from
        // it when the scene starts.
        Zorvel::Core::ZEngine::Instance()->GetSystem<Kiv::Food::KivFoodSystem>()->SetSelectedFood(chosen);
        ASSERT_TRUE(food.Load("Buttons"));
        food.Frames(2);
        auto* bg = food.Find<Kiv::Food::KivFoodGameBg>();
        if (chosen == "kitchen") {
            // A fatal check, since the next line reads through the sprite.
            ASSERT_NE(bg->sr->sprite, nullptr);
            EXPECT_EQ(bg->sr->sprite->ResourcePath(), "backdrops/kitchen");
            EXPECT_TRUE(food.Errors("food background").empty());
        } else {
            EXPECT_EQ(bg->sr->sprite, nullptr);
            // Two frames have run, so a single entry also shows that the error is not repeated on
            // each update.
            EXPECT_EQ(food.Errors("food background /Root/Bg has no picture").size(), 1u)
                << "food \"" << chosen << "\"";
        }
    }
}

}  // namespace
