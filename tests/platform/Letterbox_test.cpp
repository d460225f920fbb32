/*
 * Checks the 4:3 letterbox twice over, first as plain arithmetic on window sizes and then through
 * the whole input path. In the fixture a made-up SDL finger event goes to SdlPointerInput, which
 * passes a screen position on to the event system, and one world frame then delivers it to the box
 * under it. Rect counts y from the bottom, while SDL finger coordinates run from 0 to 1 downwards
 * from the top, so the expected numbers involve a flip as well as a shift.
 */
#include <SDL.h>
#include <gtest/gtest.h>

#include "platform/app/SdlPointerInput.h"
#include "platform/scene/Letterbox.h"
#include "platform/support/PointerScene.h"

using namespace Platform;
using Journal = std::vector<std::string>;

namespace {

TEST(Letterbox, AWindowNarrowerThanFourToThreeShowsTheGameInAFourToThreeBoxAcrossItsMiddle) {
    struct Case {
        const char* name;
        int width, height;
        Rect screen;
    } cases[] = {
        {"16:9 fills the window", 1280, 720, {0, 0, 1280, 720}},
        {"4:3 fills the window", 1024, 768, {0, 0, 1024, 768}},
        {"a wide phone fills the window", 2340, 1080, {0, 0, 2340, 1080}},
        {"portrait", 720, 1280, {0, 370, 720, 540}},
        {"square", 1000, 1000, {0, 125, 1000, 750}},
        {"odd leftover: the extra pixel goes above", 800, 601, {0, 0, 800, 600}},
        {"a window of no size is taken as it is", 0, 720, {0, 0, 0, 720}},
    };
    // Portrait 720 x 1280 gives a height of 720 * 3 / 4 = 540 and leaves 740 over, half of which,
    // 370, lies below the box.
    for (const Case& c : cases) EXPECT_EQ(Letterbox::ScreenIn(c.width, c.height), c.screen) << c.name;
}

class LetterboxedTouch : public ::testing::Test, public TestSupport::PointerScene {
protected:
    // A 720 x 1280 window: the game's screen is 720 x 540, 370 pixels above the window's bottom.
    void SetUp() override { world->SetWindow(720, 1280, 160); }
    Platform::SdlPointerInput input{*world, events};
    void Finger(Uint32 type, float x, float y) {
        SDL_Event f{};
        f.type = type;
        f.tfinger.touchId = 3;
        f.tfinger.x = x;
        f.tfinger.y = y;
        input.Handle(f);
        // The frame comes after the event, so a test can look at the journal as soon as Finger
        // returns.
        world.Frames(1);
    }
};

TEST_F(LetterboxedTouch, TheScreenIsTheBoxAndTouchesMapThroughIt) {
    EXPECT_EQ(world->ScreenWidth(), 720);
    EXPECT_EQ(world->ScreenHeight(), 540);
    EXPECT_EQ(world->ScreenInWindow(), (Rect{0, 370, 720, 540}));
    // Half of 1280 is 640 from the bottom, and 640 - 370 = 270.
    auto& middle = Record(Box("middle", {0, 0}, {4, 4}), "middle");
    // The window's middle is the screen's middle.
    Finger(SDL_FINGERDOWN, 0.5f, 0.5f);
    ASSERT_EQ(middle.events.size(), 1u);
    EXPECT_EQ(middle.events[0].position, (Vec2{360, 270}));
    Finger(SDL_FINGERUP, 0.5f, 0.5f);
    EXPECT_EQ(TakeJournal(), (Journal{"middle:down", "middle:up", "middle:click"}));
    // The top left of the box, and a touch in the band above it, which is off the screen.
    Finger(SDL_FINGERDOWN, 0, 370.f / 1280);
    // 1280 - 370 - 370 = 540, the top edge of the screen.
    EXPECT_EQ(events.Pointer(0)->position, (Vec2{0, 540}));
    Finger(SDL_FINGERUP, 0, 0.1f);
    EXPECT_EQ(events.Pointer(0), nullptr);
    Finger(SDL_FINGERDOWN, 0.5f, 0.1f);
    // 0.1 is 128 pixels down, so y is 1152 - 370 = 782: the position is not clamped to the screen.
    EXPECT_GT(events.Pointer(0)->position.y, 540);
    EXPECT_TRUE(TakeJournal().empty()) << "nothing is under a touch on the band";
}

}  // namespace
